#include "quiz/LabelFit.h"

#include "data/Fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <algorithm>
#include <cmath>

namespace fs::quiz {

int lineCount(const QQuickItem* label)
{
    return label ? label->property("lineCount").toInt() : 0;
}

QString fontRole(int face)
{
    return face <= 0 ? QStringLiteral("question") : QStringLiteral("resize%1").arg(face);
}

void applyFontFit(QQuickItem* label, const FontFit& fit, qreal scale)
{
    if (!label || fit.size <= 0)
        return;
    const QFont f = gameFont(fontRole(fit.face), int(std::lround(fit.size * scale)));
    label->setProperty("font", f);
    // Line spacing as extra pixels on the font's natural line height (FixedHeight mode).
    const qreal natural = QFontMetricsF(f).height();
    label->setProperty("lineHeightMode", 1);
    label->setProperty("lineHeight", natural + std::round(fit.spacing * scale));
}

namespace {
bool hasBaselineScript(const QString& text)
{
    for (QChar c : text) {
        switch (c.script()) {
        case QChar::Script_Latin:
        case QChar::Script_Cyrillic:
        case QChar::Script_Greek:
            return true;
        default:
            break;
        }
    }
    return false;
}
}  // namespace

qreal inkDrop(const QQuickItem* label)
{
    if (!label)
        return 0;
    const QString text = label->property("text").toString();
    const int lines = std::max(1, lineCount(label));
    if (text.trimmed().isEmpty())
        return 0;
    const QFontMetricsF m(label->property("font").value<QFont>());
    const QRectF ink = m.tightBoundingRect(text);  // about the baseline; fallback glyphs included
    const qreal box = label->property("contentHeight").toReal();
    const qreal lineH = box / lines;
    // The first baseline in the unpadded text block: the item's baseline less the padding and
    // the room the vertical alignment leaves above the block.
    const qreal top0 = label->property("topPadding").toReal();
    const qreal room = label->height() - top0 - label->property("bottomPadding").toReal() - box;
    const int v = label->property("verticalAlignment").toInt();
    const qreal above = (v & Qt::AlignVCenter) ? room / 2 : (v & Qt::AlignBottom) ? room : 0;
    const qreal base = label->baselineOffset() - top0 - above;
    const qreal top = base + ink.top();
    const qreal bottom = base + (lines - 1) * lineH + (hasBaselineScript(text) ? 0 : ink.bottom());
    return (top + bottom) / 2 - box / 2;
}

void centreInk(QQuickItem* label)
{
    if (!label)
        return;
    // Measured with the padding it has now; the new padding replaces it.
    const qreal drop = std::round(inkDrop(label));
    label->setProperty("topPadding", -drop);
    label->setProperty("bottomPadding", drop);
}

}  // namespace fs::quiz
