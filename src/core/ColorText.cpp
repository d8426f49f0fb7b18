/*
 * One strict parser, colorTextRgba(), serves both the yes/no check and the conversion to QColor,
 * which differ in whether they require the '#'.
 */
#include "core/ColorText.h"

namespace fs {

std::optional<QRgb> colorTextRgba(QStringView text, bool hashRequired)
{
    if (text.startsWith(u'#'))
        text = text.mid(1);
    else if (hashRequired)
        return std::nullopt;
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    quint32 n = 0;
    for (const QChar ch : text) {
        // Not isxdigit(): a non-ASCII character would reach it as a negative char.
        const char16_t c = ch.unicode();
        int d;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else
            return std::nullopt;
        // Each digit shifts in four bits, so eight fill the 32 exactly.
        n = n << 4 | quint32(d);
    }
    // Six digits leave the top byte zero, which would mean transparent, so full alpha is added.
    return text.size() == 6 ? (0xff000000u | n) : n;
}

bool isColorText(const QString& text)
{
    return colorTextRgba(text, true).has_value();
}

QColor parseColorText(const QString& text)
{
    const auto v = colorTextRgba(text, false);
    // fromRgba() keeps the alpha that QColor's QRgb constructor ignores.
    return v ? QColor::fromRgba(*v) : QColor();
}

}  // namespace fs
