#pragma once
#include <QPointer>
#include <QQuickItem>

#include "ads/AdService.h"

namespace fs {

// House adverts: a banner and an interstitial that promote the publisher's other apps. Needs no
// network and tracks nobody; consent is granted at once. Both adverts are drawn as items on top
// of the game window, so they outlive screen changes the way a platform advert view would.
class LocalAdProvider : public fs::AdService
{
    Q_OBJECT
public:
    // The banner's view, in the game's QML module; shown on the main menu's first frame.
    static constexpr const char* kBannerView = "HouseBanner.qml";

    explicit LocalAdProvider(QObject* parent = nullptr);
    ~LocalAdProvider() override;

    InitStatus initStatus() const override { return m_status; }
    void requestConsent() override {}

    void loadBanner() override;
    bool isBannerLoaded() const override { return !m_banner.isNull(); }
    int bannerHeightPx() const override;

    void loadInterstitial() override { m_interstitialLoaded = true; }
    bool isInterstitialLoaded() const override { return m_interstitialLoaded; }
    void showInterstitial() override;

    // The item currently shown as interstitial, or null (for tests and screenshots).
    QQuickItem* interstitialItem() const { return m_interstitial; }
    QQuickItem* bannerItem() const { return m_banner; }

private slots:
    void onInterstitialClosed();

private:
    QQuickItem* createOverlay(const QString& file, qreal z);

    InitStatus m_status = InitStatus::NotReady;
    bool m_interstitialLoaded = false;
    QPointer<QQuickItem> m_banner;
    QPointer<QQuickItem> m_interstitial;
};

}  // namespace fs
