#include "ads/LocalAdProvider.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include "core/GameScreen.h"
#include "core/Navigation.h"

namespace fs {
namespace {
constexpr qreal kBannerZ = 1000;
constexpr qreal kInterstitialZ = 2000;

QQuickItem* gameHost()
{
    if (Navigation* n = Navigation::instance(); n && n->host())
        return n->host();
    return GameScreen::current() ? GameScreen::current()->parentItem() : nullptr;
}
}  // namespace

LocalAdProvider::LocalAdProvider(QObject* parent) : AdService(parent)
{
    // Initialisation completes "later", as with a real service: a screen that asks right after
    // start finds it not ready and waits for the notification.
    QMetaObject::invokeMethod(this, [this] {
        m_status = InitStatus::Ready;
        emit initializationComplete(m_status);
    }, Qt::QueuedConnection);
}

LocalAdProvider::~LocalAdProvider()
{
    delete m_banner.data();
    delete m_interstitial.data();
}

QQuickItem* LocalAdProvider::createOverlay(const QString& file, qreal z)
{
    QQuickItem* host = gameHost();
    QQuickWindow* window = host ? host->window() : nullptr;
    QQmlEngine* engine = GameScreen::current() ? qmlEngine(GameScreen::current()) : nullptr;
    if (!window || !engine)
        return nullptr;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/FiftyStates/") + file));
    auto* item = qobject_cast<QQuickItem*>(component.create(engine->rootContext()));
    if (!item) {
        qWarning().noquote() << file << component.errorString();
        return nullptr;
    }
    QJSEngine::setObjectOwnership(item, QJSEngine::CppOwnership);
    item->setParentItem(window->contentItem());
    item->setZ(z);
    return item;
}

void LocalAdProvider::loadBanner()
{
    // A reload (after a rotation) replaces the banner so it takes the new window shape.
    delete m_banner.data();
    m_banner = createOverlay(QString::fromLatin1(kBannerView), kBannerZ);
    if (m_banner) {
        connect(m_banner, &QQuickItem::heightChanged, this, &AdService::bannerHeightChanged);
        QMetaObject::invokeMethod(this, [this] {
            if (m_banner)
                emit bannerLoaded();
        }, Qt::QueuedConnection);
    }
}

int LocalAdProvider::bannerHeightPx() const
{
    if (!m_banner || !m_banner->isVisible())
        return 0;
    const qreal dpr = m_banner->window() ? m_banner->window()->effectiveDevicePixelRatio() : 1.0;
    return qRound(m_banner->height() * dpr);
}

void LocalAdProvider::showInterstitial()
{
    if (!m_interstitialLoaded || m_interstitial)
        return;
    m_interstitial = createOverlay(QStringLiteral("HouseInterstitial.qml"), kInterstitialZ);
    if (!m_interstitial)
        return;  // nothing shown: the hand-over's bounded wait still ends it
    m_interstitialLoaded = false;  // shown once; the menu loads the next
    connect(m_interstitial, SIGNAL(closed()), this, SLOT(onInterstitialClosed()));
}

void LocalAdProvider::onInterstitialClosed()
{
    if (m_interstitial)
        m_interstitial->deleteLater();
    m_interstitial = nullptr;
    emit interstitialClosed();
}

}  // namespace fs
