#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "app/ScreenSwitcher.h"
#include "core/Global.h"
#include "core/Translation.h"
#include "data/Fonts.h"

Q_IMPORT_QML_PLUGIN(FiftyStatesPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Fifty States"));
    QGuiApplication::setOrganizationName(QStringLiteral("FiftyStates"));

    // Every text in the game's own typeface; CJK falls back to the system's fonts.
    const auto& fonts = fs::loadGameFonts();
    if (fonts.ok)
        QGuiApplication::setFont(fs::gameFont(QStringLiteral("text"), 16));

    // Before the first screen and outliving every one: settings from the file, then the volume.
    fs::Global global;
    global.startUp();

    QQmlApplicationEngine engine;
    fs::Translation::instance()->addEngine(&engine);
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/FiftyStates/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    auto* host = window->findChild<QQuickItem*>(QStringLiteral("screenHost"));

    fs::ScreenSwitcher switcher(&engine, host);
    switcher.openNow(QStringLiteral("mainMenu"));
    return app.exec();
}
