// Developer tool, not a test: opens one screen in a window of the given size, lets the driven
// clock run, and saves what the player would see.
//   fs-shot <screen> <width>x<height> <out.png> [--lang CODE] [--ms N] [--diff 25|50]
//           [--press NAME]...   taps the named items in turn, 0.5 s apart, after the first --ms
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
    p.addOption({"press", "tap the item of this object name (repeatable)", "name"});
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
    for (const QString& name : p.values("press")) {
        // Through the visual tree: delegates and loaded overlays are not QObject children.
        std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* i) -> QQuickItem* {
            if (i->objectName() == name && i->isVisible())
                return i;
            for (QQuickItem* c : i->childItems())
                if (QQuickItem* hit = find(c))
                    return hit;
            return nullptr;
        };
        if (QQuickItem* target = find(f.window.contentItem()))
            QTest::mouseClick(&f.window, Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        else
            qWarning("no visible item named %s", qPrintable(name));
        f.frame();
        f.driver.advance(500);
    }
    const QImage img = f.frame();
    return img.save(a[2]) ? 0 : 1;
}
