#pragma once
#include <QString>

#include "quiz/QuizRules.h"

class QQuickItem;

namespace fs::quiz {

// Lines a Text item takes now (0 for a non-text item).
int lineCount(const QQuickItem* label);

// Gives a Text item its own copy of a font at the fit's size and line spacing, both grown by
// `scale` (the screen's layout scale). A fit of size 0 leaves the label alone.
void applyFontFit(QQuickItem* label, const FontFit& fit, qreal scale = 1);

// How far (pixels, positive is up) a Text item's letters sit below the middle of its box. In
// scripts with a baseline (Latin, Cyrillic, Greek) the letters' body is the band from the top
// of the tallest letter to the baseline, so descenders hang below as they should; in others
// (Japanese, Chinese, Korean), whose glyphs fill their em box, it is the whole ink. The glyphs
// of another script come from a fallback font whose own metrics place them off the line's middle.
qreal inkDrop(const QQuickItem* label);
// Pads a Text item so its letters sit in the middle of its box, the box's height unchanged.
void centreInk(QQuickItem* label);

// The font asset a fit uses: 0 the question font, 1 and 2 the first and second resizable font.
QString fontRole(int face);

}  // namespace fs::quiz
