#pragma once
#include <QString>

#include "quiz/QuizRules.h"

class QQuickItem;

namespace fs::quiz {

// Lines a Text item takes now (0 for a non-text item).
int lineCount(const QQuickItem* label);

// Gives a Text item its own copy of a font at the fit's size and line spacing. A fit of size 0
// leaves the label alone.
void applyFontFit(QQuickItem* label, const FontFit& fit);

// The font asset a fit uses: 0 the question font, 1 and 2 the first and second resizable font.
QString fontRole(int face);

}  // namespace fs::quiz
