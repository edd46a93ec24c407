#include "ads/BannerAdsService.h"

#include <utility>

#include "ads/IBannerAds.h"

namespace tobrins::ads {

BannerAdsService::BannerAdsService(platform::reactive::ReadOnlyReactiveProperty<bool> isBannerLocked,
                                   IBannerAds& bannerAds,
                                   std::function<void(bool isBannerVisible)> reportVisibility)
    : isBannerLocked_(std::move(isBannerLocked)),
      bannerAds_(bannerAds),
      reportVisibility_(std::move(reportVisibility)) {}

// The lock answers its state at subscription, so the banner follows it from the start.
void BannerAdsService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(isBannerLocked_.Subscribe([this](bool) { UpdateBannerVisibility(); }));
}

// Compared with the banner on screen: an open lock whose banner has not loaded yet asks again. A
// shut lock always withdraws the request, so a banner that loads after the lock shut (a no-ads
// purchase, a payment) never appears; only a banner on screen counts as hidden for the report.
void BannerAdsService::UpdateBannerVisibility() {
    const bool locked = isBannerLocked_.Value();
    const bool showing = bannerAds_.IsShowing().Value();
    if (locked) {
        bannerAds_.HideBanner();
        if (showing && reportVisibility_) {
            reportVisibility_(false);
        }
        return;
    }
    if (showing) {
        return;
    }
    bannerAds_.ShowBanner();
    if (reportVisibility_) {
        reportVisibility_(true);
    }
}

}  // namespace tobrins::ads
