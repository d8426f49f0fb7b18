/*
 * Reads and sets a label's font and spacing through property names, so it needs no Text class.
 */
#include "explore/ExploreText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>

#include "data/Fonts.h"

namespace fs::explore {

int lineCount(const QQuickItem* label)
{
    return label ? label->property("lineCount").toInt() : 0;
}

void applyTextFit(QQuickItem* label, const TextFit& fit, const QString& role)
{
    if (!label || fit.size <= 0)
        return;
    const QFont f = gameFont(role, fit.size);
    label->setProperty("font", f);
    label->setProperty("lineHeightMode", 1);  // FixedHeight
    label->setProperty("lineHeight", QFontMetricsF(f).height() + fit.lineSpacing);
    label->setProperty("bottomPadding", fit.bottomSpacing);
}

void shrinkToWidth(QQuickItem* label, int minSize)
{
    if (!label)
        return;
    QFont f = label->property("font").value<QFont>();
    // contentWidth is read anew on each pass because the smaller font changes it. A label 100 wide
    // accepts text up to 100.5.
    while (f.pixelSize() > minSize && label->property("contentWidth").toReal() > label->width() + 0.5) {
        f.setPixelSize(f.pixelSize() - 2);
        label->setProperty("font", f);
    }
}

}  // namespace fs::explore
