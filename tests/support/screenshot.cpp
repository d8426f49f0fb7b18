// Developer tool, not a test: opens one screen in a window of the given size, lets the driven
// clock run, and saves what the player would see.
//   fs-shot <screen> <width>x<height> <out.png> [--lang CODE] [--ms N] [--diff 25|50]
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>

#include "QuickFixture.h"
#include "core/Translation.h"
#include "data/Fonts.h"

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Fifty States"));
    QCommandLineParser p;
    p.addPositionalArgument("screen", "screen name");
    p.addPositionalArgument("size", "WxH");
    p.addPositionalArgument("out", "PNG file");
    p.addOption({"lang", "language code", "code"});
    p.addOption({"ms", "driven time before the shot", "ms", "1500"});
    p.addOption({"diff", "quiz deck size", "n", "25"});
    p.process(app);
    const QStringList a = p.positionalArguments();
    if (a.size() != 3)
        p.showHelp(2);
    const QStringList wh = a[1].split('x');
    const QSize size(wh.value(0).toInt(), wh.value(1).toInt());

    if (fs::loadGameFonts().ok)
        QGuiApplication::setFont(fs::gameFont(QStringLiteral("text"), 16));
    QuickFixture f(size);
    if (p.isSet("lang")) {
        f.global.set_setting("settings", "lang", p.value("lang"));
        fs::Translation::instance()->setLocale(p.value("lang"));
    }
    f.global.levelDiff = p.value("diff").toInt();
    f.global.levelName = QStringLiteral("stateNameeasy");
    f.global.levelNameStr = QStringLiteral("states by name");
    f.open(a[0]);
    f.driver.advance(p.value("ms").toInt());
    const QImage img = f.frame();
    return img.save(a[2]) ? 0 : 1;
}
