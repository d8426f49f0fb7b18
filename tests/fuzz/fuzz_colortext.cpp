// libFuzzer harness for colour texts (the map style in the settings file, built-in constants).
// Property: a text is read as a colour exactly when it is '#'-optional six or eight ASCII hex
// digits, and then its digits give the colour; with the '#' required, isColorText agrees.
#include <QColor>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/ColorText.h"

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        fprintf(stderr, "property failed: %s\n", what);
        abort();
    }
}

void probe(const QString& s)
{
    const bool hash = s.startsWith(u'#');
    const QString digits = hash ? s.mid(1) : s;
    bool grammar = digits.size() == 6 || digits.size() == 8;
    for (QChar c : digits)
        grammar = grammar && c.unicode() < 128 && std::isxdigit(c.unicode());
    const QColor c = fs::parseColorText(s);
    check(c.isValid() == grammar, "parseColorText follows the grammar");
    check(fs::isColorText(s) == (grammar && hash), "isColorText wants the hash");
    if (!grammar)
        return;
    const QString rgb = digits.right(6).toLower();
    check(c.name(QColor::HexRgb).mid(1) == rgb, "red, green, blue from the last six digits");
    check(c.alpha() == (digits.size() == 8 ? digits.left(2).toInt(nullptr, 16) : 255), "alpha first");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* d = reinterpret_cast<const char*>(data);
    probe(QString::fromUtf8(d, qsizetype(size)));
    probe(QString::fromLatin1(d, qsizetype(size)));
    if (size % 2 == 0)
        probe(QString(reinterpret_cast<const QChar*>(data), qsizetype(size / 2)));
    return 0;
}
