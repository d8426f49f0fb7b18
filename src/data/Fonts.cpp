#include "data/Fonts.h"

#include <QFontDatabase>

namespace fs {
namespace {

GameFontFamilies registerFonts()
{
    GameFontFamilies f;
    f.ok = true;
    for (const char* file : {":/assets/fonts/Comfortaa-Regular.ttf", ":/assets/fonts/Comfortaa-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id < 0) {
            f.ok = false;
            continue;
        }
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!f.registered.contains(family))
                f.registered.append(family);
    }
    // Without the files the labels still draw, in the platform's default family.
    // (The platform's default is asked for only then: finding it sorts every system font.)
    const QString family = f.registered.isEmpty() ? QFont().defaultFamily() : f.registered.constFirst();
    f.question = f.resize1 = f.resize2 = f.resize3 = f.resizeFit = f.text = family;
    return f;
}

} // namespace

const GameFontFamilies& loadGameFonts()
{
    static const GameFontFamilies families = registerFonts();
    return families;
}

QFont gameFont(const QString& role, int pixelSize)
{
    const GameFontFamilies& f = loadGameFonts();
    QFont font(role == QLatin1String("text") ? f.text : f.question);
    static const QStringList boldRoles{"question", "resize1", "resize2", "resize3", "resizeFit"};
    font.setWeight(boldRoles.contains(role) ? QFont::Bold : QFont::Normal);
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

} // namespace fs
