#pragma once
// Layer ads: the advert service interface and local provider, the safe area and the
// interstitial hand-over. Calls core only; the app installs the provider.

#include <QObject>

namespace fs {

// The advertising service the game talks to. Every operation the menus, the safe-area layout
// and the interstitial hand-over need, nothing more. The base class itself is the "no adverts"
// service: initialised, never loads anything, reports a banner height of 0.
//
// One process-wide instance: instance() builds the default provider on first use, through the
// factory the app installs (the build's provider); without one it is the "no adverts" service.
// Tests install their own with setInstance(). Notifications always arrive on the interface
// thread.
class AdService : public QObject
{
    Q_OBJECT
public:
    enum class InitStatus { NotReady = 0, Ready = 1, Failed = 2 };
    Q_ENUM(InitStatus)

    explicit AdService(QObject* parent = nullptr) : QObject(parent) {}

    virtual InitStatus initStatus() const { return InitStatus::Ready; }
    virtual void requestConsent() {}

    virtual void loadBanner() {}
    virtual bool isBannerLoaded() const { return false; }
    // Height of the shown banner in window pixels; 0 when none is shown.
    virtual int bannerHeightPx() const { return 0; }

    virtual void loadInterstitial() {}
    virtual bool isInterstitialLoaded() const { return false; }
    virtual void showInterstitial() {}

    static AdService* instance();
    // Not owned. Null brings back the default provider.
    static void setInstance(AdService* service);
    // Makes the default provider, parented to the application. Set before the first instance().
    using Factory = AdService* (*)(QObject* parent);
    static void setDefaultFactory(Factory make);

signals:
    void initializationComplete(fs::AdService::InitStatus status);
    void bannerLoaded();
    // The shown banner took another height (it grows with the window).
    void bannerHeightChanged();
    void interstitialClosed();
};

}  // namespace fs
