#include "map/MapPreload.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMutex>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <QThreadPool>
#include <atomic>
#include <utility>

#include "data/MapArt.h"
#include "data/StateTable.h"
#include "map/ColorPicking.h"
#include "map/MapImages.h"
#include "map/CulledPictures.h"
#include "map/PolygonLayer.h"
#include "map/StatePolygon.h"
#include "map/MapStyle.h"
#include "map/TintMaterial.h"

namespace fs::MapPreload {
namespace {

// Draws every map texture once, invisibly (one transparent pixel each), so the window uploads
// them and builds their mipmaps while the menu shows instead of when a map screen opens. It goes
// after its first frame.
class TextureWarmUp : public QQuickItem
{
public:
    explicit TextureWarmUp(QQuickWindow* w) : QQuickItem(w->contentItem())
    {
        setObjectName(QStringLiteral("mapTextureWarmUp"));
        setFlag(ItemHasContents);
        setSize(QSizeF(1, 1));
        setZ(-1e6);
        connect(w, &QQuickWindow::frameSwapped, this, &QObject::deleteLater, Qt::QueuedConnection);
        update();
    }
    // Uploaded: the window's textures are what a map screen needs of the pictures now.
    ~TextureWarmUp() override { MapImages::releaseUnusedSoon(); }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        if (old)
            return old;
        auto* root = new QSGNode;
        for (const char* p : mapart::kAllPictures) {
            if (QLatin1String(p) == QLatin1String(mapart::kColorIdPath))
                continue;  // read on the CPU only
            QSGTexture* t = MapImages::texture(window(), QString::fromLatin1(p));
            if (!t)
                continue;
            auto* n = new QSGGeometryNode;
            auto* g = new QSGGeometry(TintMaterial::attributes(), 4, 6, QSGGeometry::UnsignedShortType);
            auto* v = static_cast<TintVertex*>(g->vertexData());
            v[0] = {0, 0, 0, 0, 0, 0, 0, 0};
            v[1] = {1, 0, 1, 0, 0, 0, 0, 0};
            v[2] = {1, 1, 1, 1, 0, 0, 0, 0};
            v[3] = {0, 1, 0, 1, 0, 0, 0, 0};
            quint16* idx = g->indexDataAsUShort();
            const quint16 tri[] = {0, 1, 2, 0, 2, 3};
            std::copy(std::begin(tri), std::end(tri), idx);
            n->setGeometry(g);
            n->setMaterial(new TintMaterial(t));
            n->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial | QSGNode::OwnedByParent);
            root->appendChildNode(n);
        }
        return root;
    }
};

std::atomic<bool> g_decoded{false};
bool g_warmed = false;  // GUI thread only

// Warms the first quick window that can render once every picture is decoded.
bool warmUp(QWindow* win)
{
    auto* w = qobject_cast<QQuickWindow*>(win);
    if (g_warmed || !g_decoded || !w || !w->isExposed() || !w->contentItem() ||
        fs::drawsInSoftware(w))
        return false;
    g_warmed = true;
    new TextureWarmUp(w);
    return true;
}

bool warmAnyWindow()
{
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (warmUp(w))
            return true;
    return false;
}

// Catches a window that becomes exposed before or after the decode finishes.
class WarmUpWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Expose && o->isWindowType()) {
            // After the expose is handled, when the window can render.
            QMetaObject::invokeMethod(this, [this, win = QPointer<QWindow>(static_cast<QWindow*>(o))] {
                if (win)
                    warmUp(win);
                if (g_warmed)
                    deleteLater();
            }, Qt::QueuedConnection);
        }
        return false;
    }
};

// On the GUI thread, with the application object in place.
void watchWindows()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->installEventFilter(new WarmUpWatch(app));
}

void decodedAll()
{
    g_decoded = true;
    // The menu keeps the pictures' compact forms, masks and covers; a GPU-drawn window's
    // textures are uploaded first.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] {
            if (!warmAnyWindow())
                MapImages::releaseUnusedSoon();
        }, Qt::QueuedConnection);
}

}  // namespace

namespace {

// The application's destructor stops Qt's global pool before it deletes its children: a decode
// still running then would hand its conversion slices to a pool that no longer runs them, and
// the game would hang as it quits. So the decodes end first, in a post routine (those run at
// the top of that destructor); the ones not begun yet are dropped.
void endDecodes()
{
    pool()->clear();
    pool()->waitForDone();
}

}  // namespace

// Decodes run on a pool of their own. A decode task may wait for another thread's decode of the
// same picture, while that thread's QImage conversion hands its slices to Qt's global pool: were
// the waiting tasks on the global pool too, with as few threads as a two-core machine has, no
// thread would be left to run the slices.
QThreadPool* pool()
{
    static QThreadPool* p = [] {
        qAddPostRoutine(endDecodes);
        return new QThreadPool(QCoreApplication::instance());  // ends with the app
    }();
    return p;
}

namespace {

std::atomic<bool> g_decodesStarted{false};

// The outline of a whole picture, as a map screen lays it over its rectangle.
QPolygonF wholeOutline(const QImage& img)
{
    return {QPointF(0, 0), QPointF(img.width(), 0), QPointF(img.width(), img.height()), QPointF(0, img.height())};
}

// What the software map drawing cuts out of a picture, for the masks the covers are made of:
// each state's outline of the state texture, the whole of every other picture.
void cutOutAll(const QString& path)
{
    const QImage img = MapImages::load(path);
    if (img.isNull())
        return;
    if (path != QLatin1String(mapart::kTexturePath)) {
        MapImages::cutOut(path, wholeOutline(img));
        return;
    }
    for (const StateRecord& r : UsStateClass().txtJson())
        MapImages::cutOut(path, outlineOf(r.vertUV));
}

// The game's window draws on the CPU: a shown one says so, before any the requested backend.
bool gameDrawsInSoftware()
{
    for (QWindow* win : QGuiApplication::topLevelWindows())
        if (auto* w = qobject_cast<QQuickWindow*>(win); w && w->isVisible() && w->rendererInterface())
            return drawsInSoftware(w);
    return QQuickWindow::graphicsApi() == QSGRendererInterface::Software;
}

}  // namespace

CoverInputs openingCoverInputs(const StyleSettings& s)
{
    // As a map screen lays its map out (MapScreen::buildMap) and styles it, and the map item
    // reads its layers (StateMapItem::coverInputs), top down: the states, the empty back-map
    // layer, the back-map art, its outer picture, the shadow and the outer shadow.
    auto opaque = [](const QColor& tint) { return tint.isValid() && tint.alpha() == 255; };
    auto whole = [](const char* path, const QRectF& rect) {
        const QString p = QString::fromLatin1(path);
        return OpaquePart{MapImages::cutOut(p, wholeOutline(MapImages::load(p))).mask, rect};
    };
    CoverInputs in;
    in.period = PolygonLayer::kMapPeriod;
    CoverInputs::Layer states;
    QRectF statesBounds;
    // In many colours every state has an opaque colour of the palette.
    const bool statesOpaque = s.color256 || opaque(s.openingTint(mapart::PictureRole::States));
    const QString texture = QString::fromLatin1(mapart::kTexturePath);
    for (const StateRecord& r : UsStateClass().txtJson()) {
        const QRectF target = outlineOf(r.vert).boundingRect();
        statesBounds |= target;
        if (statesOpaque)
            states.parts << OpaquePart{MapImages::cutOut(texture, outlineOf(r.vertUV)).mask, target};
    }
    const bool backOpaque = opaque(s.openingTint(mapart::PictureRole::BackMap));
    const bool shadowOpaque = s.shadow && opaque(s.openingTint(mapart::PictureRole::Shadow));
    auto picture = [](bool any, const OpaquePart& part) {
        return CoverInputs::Layer{true, any ? QList<OpaquePart>{part} : QList<OpaquePart>{}};
    };
    in.layers << states << CoverInputs::Layer{};
    in.layers << picture(backOpaque, whole(mapart::kBackMapPath, mapart::kBackMapRect));
    in.layers << picture(backOpaque, whole(mapart::kBackMapOuterPath, mapart::kOuterRect));
    in.layers << picture(shadowOpaque, whole(mapart::kShadowPath, mapart::kShadowRect));
    in.layers << CoverInputs::Layer{true, {}};
    in.area = mapart::kShadowRect | mapart::kOuterRect | mapart::kBackMapRect | statesBounds;
    in.area.setWidth(std::min(in.area.width(), in.period));
    return in;
}

namespace {

void startDecodes()
{
    g_decodesStarted = true;
    const bool software = gameDrawsInSoftware();
    const StyleSettings style = StyleSettings::fromGlobal();
    static std::atomic<int> left{int(std::size(mapart::kAllPictures))};
    for (const char* p : mapart::kAllPictures) {
        const QString path = QString::fromLatin1(p);
        pool()->start([path, software, style] {
            if (path == QLatin1String(mapart::kColorIdPath))
                ColorIdImage::builtIn();
            else if (software)
                cutOutAll(path);
            else
                MapImages::load(path);
            if (--left == 0) {
                if (software)
                    coversOf(openingCoverInputs(style), true);
                decodedAll();
            }
        });
    }
}

// Image decoding reads the application's plugin paths, which are not safe to read while the
// application object is being made: without one yet, start once its event loop runs. A window
// shown by then has its first frame to draw: the decodes follow its next frame (asked for, in
// case it has drawn already), so on a phone's few cores they never hold back the first sight of
// the game. (A software-drawn window reports its scene graph ready before its first frame, so
// that is no sign of a frame drawn.)
void startWhenRunning()
{
    watchWindows();
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] {
        for (QWindow* win : QGuiApplication::topLevelWindows()) {
            auto* w = qobject_cast<QQuickWindow*>(win);
            if (w && w->isVisible()) {
                QObject::connect(w, &QQuickWindow::frameSwapped, w, [] { startDecodes(); },
                                 Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
                w->update();
                return;
            }
        }
        startDecodes();
    }, Qt::QueuedConnection);
}

}  // namespace

std::shared_ptr<const void> prepareOpening()
{
    if (!gameDrawsInSoftware())
        return nullptr;
    struct Held
    {
        QMutex mutex;
        QList<QImage> images;
    };
    auto held = std::make_shared<Held>();
    auto keep = [held](const QImage& img) {
        QMutexLocker lock(&held->mutex);
        held->images << img;
    };
    const QString texture = QString::fromLatin1(mapart::kTexturePath);
    for (const char* p : mapart::kAllPictures) {
        const QString path = QString::fromLatin1(p);
        if (path != QLatin1String(mapart::kColorIdPath) && path != texture)
            pool()->start([path, keep] { keep(MapImages::load(path)); });
    }
    // The states' cut-outs in a few tasks; each waits for the one that makes the texture.
    const QList<StateRecord> states = UsStateClass().txtJson();
    constexpr int kTasks = 3;
    for (int t = 0; t < kTasks; ++t)
        pool()->start([states, texture, keep, t] {
            keep(MapImages::load(texture));
            for (qsizetype i = t; i < states.size(); i += kTasks)
                keep(MapImages::cutOut(texture, outlineOf(states[i].vertUV)).image);
        });
    return held;
}

bool decodesStarted()
{
    return g_decodesStarted;
}

void start()
{
    static bool started = false;  // main thread only
    if (std::exchange(started, true))
        return;
    if (QCoreApplication::instance()) {
        watchWindows();
        startDecodes();
    } else {
        qAddPreRoutine(startWhenRunning);
    }
}

}  // namespace fs::MapPreload
