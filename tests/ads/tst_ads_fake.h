#pragma once
#include "ads/AdService.h"

// An advertising service the test steers: what is loaded, the banner height, and when (or
// whether) a shown interstitial reports closed. Counts the calls the game makes.
class FakeAds : public fs::AdService
{
public:
    FakeAds() { fs::AdService::setInstance(this); }
    ~FakeAds() override { fs::AdService::setInstance(nullptr); }

    InitStatus initStatus() const override { return status; }
    void requestConsent() override { ++consentRequests; }
    void loadBanner() override
    {
        ++bannerLoads;
        bannerIsLoaded = true;
    }
    bool isBannerLoaded() const override { return bannerIsLoaded; }
    int bannerHeightPx() const override { return bannerPx; }
    void loadInterstitial() override
    {
        ++interstitialLoads;
        interstitialIsLoaded = true;
    }
    bool isInterstitialLoaded() const override { return interstitialIsLoaded; }
    void showInterstitial() override
    {
        ++shows;
        interstitialIsLoaded = false;
    }

    InitStatus status = InitStatus::Ready;
    bool bannerIsLoaded = false;
    bool interstitialIsLoaded = false;
    int bannerPx = 0;
    int consentRequests = 0;
    int bannerLoads = 0;
    int interstitialLoads = 0;
    int shows = 0;
};
