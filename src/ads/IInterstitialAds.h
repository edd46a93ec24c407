#pragma once

#include <string>

#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/task/Task.h"

namespace tobrins::ads {

// The interstitial unit of the run.
class IInterstitialAds {
public:
    virtual ~IInterstitialAds() = default;

    // An interstitial has loaded and can be shown.
    virtual const platform::reactive::ReadOnlyReactiveProperty<bool>& IsReady() const = 0;
    // True when the ad was shown and closed, false when it was not shown.
    virtual platform::task::Task<bool> Show(std::string placement) = 0;

protected:
    IInterstitialAds() = default;
    IInterstitialAds(const IInterstitialAds&) = default;
    IInterstitialAds& operator=(const IInterstitialAds&) = default;
};

}  // namespace tobrins::ads
