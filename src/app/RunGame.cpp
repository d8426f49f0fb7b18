#include "app/RunGame.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <optional>
#include <vector>

#include "app/AdFactory.h"
#include "app/AppIdentity.h"
#include "app/CommandLine.h"
#include "app/ScreenSwitcher.h"
#include "app/SingleInstance.h"
#include "app/WindowPlacement.h"
#include "core/Global.h"
#include "core/Translation.h"
#include "data/FlagImages.h"
#include "data/Fonts.h"
#include "menus/MenuFonts.h"
#include "menus/MenuCircles.h"
#include "menus/ModePictures.h"

namespace fs {

GameSession::GameSession(Milestone milestone)
{
    // The engine's loader thread hands some steps to this thread (a plugin's engine set-up) and
    // waits for them: each step below ends by serving them, so the loader does not stand still
    // behind this thread's work.
    auto serveLoader = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::User); };
    auto reached = [&milestone, &serveLoader](const char* name) {
        serveLoader();
        if (milestone)
            milestone(name);
    };
    // Pictures freed go straight back to the system: with glibc's sliding threshold, the first
    // large picture freed lifted it, later ones came from the heap, and the heap kept their pages
    // after the screen that used them had gone.
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    installAdFactory();
    // Before Global: the per-user data folder of the settings file is named after the game.
    setAppIdentity();

    // The font database's first use scans the system's fonts: do it beside the settings and the
    // engine, which need no text. Its functions are thread-safe, and a call to loadGameFonts()
    // before the worker is done waits for it (or does the work itself if it hasn't begun).
    QThreadPool::globalInstance()->start([] { loadGameFonts(); });

    // Before the first screen and outliving every one. The settings file's key is made on a
    // worker while this thread makes the engine.
    m_global = std::make_unique<Global>();
    m_global->prepareStartUp();

    m_engine = std::make_unique<QQmlEngine>();
    Translation::instance()->addEngine(m_engine.get());
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    reached("engine_made");
    // The engine's loader thread reads the menu's views (and first the Qt Quick and game modules
    // they import) while this thread makes the window; the switcher's build below takes the
    // finished component.
    m_menuPreload = std::make_unique<QQmlComponent>(
        m_engine.get(), QUrl(QStringLiteral("qrc:/FiftyStates/") + screenFile(Screen::MainMenu)),
        QQmlComponent::Asynchronous);

    // Settings from the file, then the volume: while the loader thread works.
    m_global->startUp();
    reached("settings_loaded");

    // While the loader thread still reads the menu's views: the saved language's translations,
    // which the menu would otherwise load as it opens.
    m_global->applyLanguage();
    reached("translations_loaded");

    // Every text in the game's own typeface; CJK falls back to the system's fonts. Before the
    // window: a window that sees the font files arrive drops every font and lays out every text
    // again at its next frame.
    const bool fontsOk = loadGameFonts().ok;
    reached("fonts_registered");
    if (fontsOk)
        QGuiApplication::setFont(gameFont(QStringLiteral("text"), 16));

    // Desktop stand-in for a phone held upright; the orientation setting reshapes it. Shown
    // once, already in its place and shape: no second layout of the first screen.
    m_window = std::make_unique<QQuickWindow>();
    m_window->setTitle(QStringLiteral("Fifty States"));
    m_window->setColor(QColor(0x80, 0xc2, 0xd2));
    m_window->resize(450, 800);
    m_engine->setIncubationController(m_window->incubationController());  // as a QML window does
    QQuickItem* content = m_window->contentItem();
    auto* host = new QQuickItem(content);
    host->setObjectName(QStringLiteral("screenHost"));
    auto fill = [content, host] { host->setSize(content->size()); };
    QObject::connect(content, &QQuickItem::widthChanged, host, fill);
    QObject::connect(content, &QQuickItem::heightChanged, host, fill);
    m_placement = std::make_unique<WindowPlacement>(
        m_window.get(), m_global->get_setting(QStringLiteral("settings"), QStringLiteral("orientation")).toInt());
    m_window->show();
    // The language flags' sheet decodes on a worker once the menu is up (the state flags' sheet
    // when a screen that shows them is asked for): no screen decodes them on the GUI thread.
    QObject::connect(m_window.get(), &QQuickWindow::frameSwapped, m_window.get(), [] {
        FlagSheetImages::preload();
        menus::ModePictures::storeDecoded();  // the next start reads the menu's pictures back
    }, Qt::SingleShotConnection);
    // The content item takes the window's size only when the platform's resize event arrives:
    // the first screen would be laid out at zero size, then again at the real one.
    content->setSize(m_window->size());
    // The mode cards' pictures decode (and the decorative circles are painted) on workers while
    // this thread makes the menu's fonts ready and builds the menu, which takes them made.
    menus::ModePictures::prepare(m_window->size());
    menus::MenuCircles::prepare(m_window->size());
    reached("window_built");

    // While the loader thread still reads the menu's views: the menu's font engines and the
    // shaping of its captions, which building it would otherwise do (about half of its time). The
    // loader's steps go through between the fonts instead of waiting for all of them.
    menus::warmMenuFonts(m_window->size(), serveLoader);
    reached("menu_fonts_ready");

    {
        // The menu's views as the loader thread finishes them (waiting here for the rest); only
        // now are the banner's asked for, so they compile while the menu builds, not before it.
        const QQmlComponent menu(m_engine.get(), m_menuPreload->url());
    }
    reached("menu_compiled");
    for (const QString& view : firstFrameAdViews())
        m_adPreloads.push_back(std::make_unique<QQmlComponent>(
            m_engine.get(), QUrl(QStringLiteral("qrc:/FiftyStates/") + view), QQmlComponent::Asynchronous));
    m_switcher = std::make_unique<ScreenSwitcher>(m_engine.get(), host);
    m_switcher->openNow(Screen::MainMenu);
    reached("menu_opened");
    m_menuPreload.reset();
    // What the menu queued for later (the advert service's start, the banner and the room it
    // takes, the labels' fitting) runs now, before the event loop draws: the first frame shows
    // the menu as it stays, and nothing is laid out twice.
    QCoreApplication::sendPostedEvents();
    m_adPreloads.clear();  // the banner is built by now
    reached("main_menu_built");
}

GameSession::~GameSession()
{
    loadGameFonts();  // a start-up that stopped early must not leave the worker on the font database
}

namespace {

// Qt ends the process with abort() and a core dump when no window system answers. While the
// application object is made, its messages are held back: a fatal one becomes one plain line
// and exit code 1; otherwise they go on to the usual handler once the object stands.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> g_held;
QtMessageHandler g_previous = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        fprintf(stderr,
                "fifty-states: cannot open the game's window: no display could be reached. Start it in a "
                "desktop session (DISPLAY or WAYLAND_DISPLAY set), or name a platform with -platform.\n");
        std::_Exit(1);
    }
    g_held.push_back({type, QByteArray(context.category), text});
}

std::unique_ptr<QGuiApplication> makeApplication(int& argc, char* argv[])
{
    g_previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(g_previous);
    for (const HeldMessage& m : g_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    g_held.clear();
    return app;
}

// A later start asked for the window: out of the task bar and in front, keeping its size state.
void bringToFront(QWindow* w)
{
    w->setWindowStates(w->windowStates() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->requestActivate();
}

}  // namespace

int runGame(int argc, char* argv[])
{
    const std::unique_ptr<QGuiApplication> app = makeApplication(argc, argv);
    SingleInstance one;
    switch (one.claim()) {
    case SingleInstance::Claim::First:
        break;
    case SingleInstance::Claim::RaisedOther:
        fprintf(stderr, "fifty-states: the game is already running; its window was brought to the front.\n");
        return 0;
    case SingleInstance::Claim::NoAnswer:
        fprintf(stderr, "fifty-states: another copy of the game holds %s but does not answer.\n",
                qPrintable(one.lockPath()));
        return 1;
    }
    GameSession session;
    if (!session.isRunning())
        return 1;
    QObject::connect(&one, &SingleInstance::raiseRequested, session.window(),
                     [w = session.window()] { bringToFront(w); });
    return app->exec();
}

}  // namespace fs
