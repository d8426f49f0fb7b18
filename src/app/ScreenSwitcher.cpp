#include "app/ScreenSwitcher.h"

#include <QFile>
#include <utility>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QThreadPool>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/BackKey.h"
#include "core/GameScreen.h"
#include "core/Screens.h"
#include "data/FlagImages.h"
#include "menus/MenuPictures.h"

namespace fs {
namespace {
ScreenSwitcher* g_instance = nullptr;
const char* const kModuleRoot = "qrc:/FiftyStates/";

// Hands the allocator's free pages back to the system. Off this thread: a trim walks the whole
// heap (a few ms).
void trimHeap()
{
#ifdef __GLIBC__
    QThreadPool::globalInstance()->start([] { malloc_trim(0); });
#endif
}

bool showsFlags(const QString& name)
{
    const std::optional<Screen> screen = screenNamed(name);
    return screen && showsStateFlags(*screen);
}
}  // namespace

ScreenSwitcher::ScreenSwitcher(QQmlEngine* engine, QQuickItem* host, QObject* parent)
    : QObject(parent), m_engine(engine), m_host(host)
{
    g_instance = this;
    Navigation::setInstance(this);
    m_settledTrim.setSingleShot(true);
    m_settledTrim.setInterval(1500);
    connect(&m_settledTrim, &QTimer::timeout, this, [] { trimHeap(); });
    installFlagImages(engine);  // every screen's flags are cut from the sheets decoded once
    menus::installMenuPictures(engine);
    if (host && host->window())
        new BackKey(host->window()->contentItem(), this);
}

ScreenSwitcher::~ScreenSwitcher()
{
    delete m_current.data();
    if (g_instance == this)
        g_instance = nullptr;
    if (Navigation::instance() == this)
        Navigation::setInstance(nullptr);
}

ScreenSwitcher* ScreenSwitcher::instance()
{
    return g_instance;
}

ScreenSwitcher* ScreenSwitcher::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(g_instance, QJSEngine::CppOwnership);
    return g_instance;
}

void ScreenSwitcher::open(Screen screen, const QVariant& handed)
{
    request(screenName(screen), handed);
}

void ScreenSwitcher::open(const QString& name)
{
    request(name, {});
}

void ScreenSwitcher::request(const QString& name, const QVariant& handed)
{
    // The state flags' sheet decodes on a worker from now, while the screen builds.
    if (showsFlags(name))
        FlagSheetImages::prepare(FlagSheet::States);
    // The later request wins.
    const bool scheduled = m_pending.has_value();
    m_pending = Request{name, handed};
    if (!scheduled)
        QMetaObject::invokeMethod(this, [this] {
            const Request r = *std::exchange(m_pending, std::nullopt);
            openNow(r.name, r.handed);
        }, Qt::QueuedConnection);
}

GameScreen* ScreenSwitcher::openNow(Screen screen, const QVariant& handed)
{
    return openNow(screenName(screen), handed);
}

GameScreen* ScreenSwitcher::openNow(const QString& name, const QVariant& handed)
{
    if (m_current) {
        GameScreen::setCurrent(nullptr);
        delete m_current.data();  // its tweens, waits and requests go with it
    }
    // Held only while a screen shows its flags (the menu does not).
    if (showsFlags(name))
        FlagSheetImages::prepare(FlagSheet::States);
    else
        FlagSheetImages::release(FlagSheet::States);
    const std::optional<Screen> screen = screenNamed(name);
    QString file = screen ? screenFile(*screen) : QString();
    if (file.isEmpty() || !QFile::exists(QStringLiteral(":/FiftyStates/") + file))
        file = QStringLiteral("StandInScreen.qml");
    m_current = build(file, name, handed);
    GameScreen::setCurrent(m_current);
    focusFirstControl(m_current);
    emit currentChanged();
    // Once the new screen is drawn, what the old one held goes back to the system: its script
    // objects wait for the engine's next collection, and freed pages stay with the allocator
    // unless it is told; resident memory grew screen after screen.
    QQuickWindow* w = m_host ? m_host->window() : nullptr;
    if (w && !std::exchange(m_releaseQueued, true))
        connect(w, &QQuickWindow::frameSwapped, this, [this] {
            m_releaseQueued = false;
            m_engine->collectGarbage();
            trimHeap();
            // More is freed over the screen's first frames (the old scene graph's nodes, the
            // pictures let go after a frame, the workers' tasks): handed back once it settles.
            m_settledTrim.start();
        }, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    return m_current;
}

GameScreen* ScreenSwitcher::build(const QString& file, const QString& name, const QVariant& handed)
{
    QQmlComponent component(m_engine, QUrl(QString::fromLatin1(kModuleRoot) + file));
    if (component.isError()) {
        qWarning().noquote() << "screen" << name << component.errorString();
        return nullptr;
    }
    QObject* obj = component.beginCreate(m_engine->rootContext());
    auto* screen = qobject_cast<GameScreen*>(obj);
    if (!screen) {
        qWarning().noquote() << "screen" << name << "is not a GameScreen";
        delete obj;
        return nullptr;
    }
    screen->setScreenName(name);
    screen->setHandedOver(handed);
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    screen->setParentItem(m_host);
    screen->setSize(m_host ? m_host->size() : QSizeF());
    GameScreen::setCurrent(screen);  // so Component.onCompleted already sees itself as current
    component.completeCreate();
    if (m_host) {
        // Screens fill the window whatever its shape does later.
        connect(m_host, &QQuickItem::widthChanged, screen, [screen, this] { screen->setWidth(m_host->width()); });
        connect(m_host, &QQuickItem::heightChanged, screen, [screen, this] { screen->setHeight(m_host->height()); });
    }
    return screen;
}

void ScreenSwitcher::focusFirstControl(GameScreen* screen)
{
    // Once the screen's controls are made and shown; a screen that put the focus somewhere of
    // its own (a quiz's question) keeps it.
    QPointer<GameScreen> s = screen;
    QMetaObject::invokeMethod(this, [s] {
        if (!s || !s->window())
            return;
        QQuickItem* now = s->window()->activeFocusItem();
        if (now && s->isAncestorOf(now))
            return;
        QQuickItem* first = s->nextItemInFocusChain(true);
        if (first && s->isAncestorOf(first))
            first->forceActiveFocus(Qt::TabFocusReason);
    }, Qt::QueuedConnection);
}

GameScreen* ScreenSwitcher::current() const
{
    return m_current.data();
}

QString ScreenSwitcher::currentName() const
{
    return m_current ? m_current->screenName() : QString();
}

}  // namespace fs
