#pragma once
#include <QColor>
#include <QString>
#include <optional>

namespace fs {

// A colour text: '#' and six hexadecimal digits (red, green, blue) or eight with alpha first
// ("#e718596b" is alpha 0xe7). Built-in constants may leave out the '#' ("e0e8e9").
// Exactly that: no blanks, signs or "0x" that a number reader would let through.
std::optional<QRgb> colorTextRgba(QStringView text, bool hashRequired);

// A colour text with its '#' (what the settings file may hold).
bool isColorText(const QString& text);
// With or without the '#'; an invalid colour for anything else.
QColor parseColorText(const QString& text);

}  // namespace fs
