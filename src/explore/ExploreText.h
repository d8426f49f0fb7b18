#pragma once
#include <QString>

#include "explore/ExploreRules.h"

class QQuickItem;

namespace fs::explore {

// Lines a Text item takes now (0 for anything else).
int lineCount(const QQuickItem* label);
// Gives a Text item a copy of the font asset `role` at the fit's size. Line spacing changes the
// distance between lines; bottom spacing takes room off (or adds it to) the foot of the label.
// A fit of size 0 leaves the label alone.
void applyTextFit(QQuickItem* label, const TextFit& fit, const QString& role = QStringLiteral("resize1"));
// A word longer than the label is wide cannot wrap: the label's font steps down until its
// widest line fits, but not below minSize.
void shrinkToWidth(QQuickItem* label, int minSize);

}  // namespace fs::explore
