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

void BannerAdsService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(isBannerLocked_.Subscribe([this](bool) { UpdateBannerVisibility(); }));
    UpdateBannerVisibility();
}

// Compared with the banner on screen, not with what was asked: an open lock whose banner has not
// loaded yet asks again, and a lock that shuts before the banner ever appeared leaves the request.
void BannerAdsService::UpdateBannerVisibility() {
    const bool locked = isBannerLocked_.Value();
    if (locked != bannerAds_.IsShowing().Value()) {
        return;
    }
    if (locked) {
        bannerAds_.HideBanner();
    } else {
        bannerAds_.ShowBanner();
    }
    if (reportVisibility_) {
        reportVisibility_(!locked);
    }
}

}  // namespace tobrins::ads
