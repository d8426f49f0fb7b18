#include "app/RunGame.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QThreadPool>

#include "app/AdFactory.h"
#include "app/ScreenSwitcher.h"
#include "app/WindowPlacement.h"
#include "core/Global.h"
#include "core/Translation.h"
#include "data/Fonts.h"

namespace fs {

GameSession::GameSession(Milestone milestone)
{
    auto reached = [&milestone](const char* name) {
        if (milestone)
            milestone(name);
    };
    installAdFactory();
    // Before Global: the per-user data folder of the settings file is named after the game.
    QGuiApplication::setApplicationName(QStringLiteral("Fifty States"));
    QGuiApplication::setOrganizationName(QStringLiteral("FiftyStates"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.fiftystates.FiftyStates"));

    // The font database's first use scans the system's fonts: do it beside the settings and the
    // engine, which need no text. Its functions are thread-safe, and a call to loadGameFonts()
    // before the worker is done waits for it (or does the work itself if it hasn't begun).
    QThreadPool::globalInstance()->start([] { loadGameFonts(); });

    // Before the first screen and outliving every one: settings from the file, then the volume.
    m_global = std::make_unique<Global>();
    m_global->startUp();
    reached("settings_loaded");

    m_engine = std::make_unique<QQmlApplicationEngine>();
    Translation::instance()->addEngine(m_engine.get());
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->load(QUrl(QStringLiteral("qrc:/FiftyStates/Main.qml")));
    if (m_engine->rootObjects().isEmpty())
        return;
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    auto* host = m_window ? m_window->findChild<QQuickItem*>(QStringLiteral("screenHost")) : nullptr;
    if (!host)
        return;
    // Shown once, already in its place and shape: no second layout of the first screen.
    m_placement = std::make_unique<WindowPlacement>(
        m_window, m_global->get_setting(QStringLiteral("settings"), QStringLiteral("orientation")).toInt());
    m_window->show();
    // The content item takes the window's size only when the platform's resize event arrives:
    // the first screen would be laid out at zero size, then again at the real one.
    m_window->contentItem()->setSize(m_window->size());
    reached("window_built");

    // Every text in the game's own typeface; CJK falls back to the system's fonts.
    if (loadGameFonts().ok)
        QGuiApplication::setFont(gameFont(QStringLiteral("text"), 16));

    m_switcher = std::make_unique<ScreenSwitcher>(m_engine.get(), host);
    m_switcher->openNow(QStringLiteral("mainMenu"));
    // What the menu queued for later (the advert service's start, the banner and the room it
    // takes, the labels' fitting) runs now, before the event loop draws: the first frame shows
    // the menu as it stays, and nothing is laid out twice.
    QCoreApplication::sendPostedEvents();
    reached("main_menu_built");
}

GameSession::~GameSession()
{
    loadGameFonts();  // a start-up that stopped early must not leave the worker on the font database
}

int runGame(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    GameSession session;
    if (!session.isRunning())
        return 1;
    return app.exec();
}

}  // namespace fs
