#include "quiz/LabelFit.h"

#include "data/Fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>

namespace fs::quiz {

int lineCount(const QQuickItem* label)
{
    return label ? label->property("lineCount").toInt() : 0;
}

QString fontRole(int face)
{
    return face <= 0 ? QStringLiteral("question") : QStringLiteral("resize%1").arg(face);
}

void applyFontFit(QQuickItem* label, const FontFit& fit)
{
    if (!label || fit.size <= 0)
        return;
    const QFont f = gameFont(fontRole(fit.face), fit.size);
    label->setProperty("font", f);
    // Line spacing as extra pixels on the font's natural line height (FixedHeight mode).
    const qreal natural = QFontMetricsF(f).height();
    label->setProperty("lineHeightMode", 1);
    label->setProperty("lineHeight", natural + fit.spacing);
}

}  // namespace fs::quiz
