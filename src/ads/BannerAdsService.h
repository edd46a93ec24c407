#pragma once

#include <functional>

#include "common/Subscriber.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace tobrins::ads {

class IBannerAds;

// Shows the bottom banner while the banner lock is open and hides it while it is shut.
class BannerAdsService final : public common::Subscriber {
public:
    // `reportVisibility` hears each show or hide asked for: the "banner_visibility" analytics event
    // with whether the banner is to be visible.
    BannerAdsService(platform::reactive::ReadOnlyReactiveProperty<bool> isBannerLocked, IBannerAds& bannerAds,
                     std::function<void(bool isBannerVisible)> reportVisibility);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void UpdateBannerVisibility();

    platform::reactive::ReadOnlyReactiveProperty<bool> isBannerLocked_;
    IBannerAds& bannerAds_;
    std::function<void(bool)> reportVisibility_;
};

}  // namespace tobrins::ads
