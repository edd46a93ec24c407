#pragma once

#include <functional>
#include <string>

#include "platform/device/DeviceInfo.h"
#include "platform/sdk/IAdMediationSdk.h"

namespace tobrins::ads {

// The banner's rectangle in screen pixels, origin bottom left, from the SDK's layout in
// density-independent units, origin top left.
class MaxSdkBannerRectProvider {
public:
    // The screen height in pixels; the device's current screen unless told.
    using ScreenHeight = std::function<float()>;

    MaxSdkBannerRectProvider(const platform::sdk::IAdMediationSdk& sdk, std::string bannerAdUnitId,
                             ScreenHeight screenHeight = {});

    // (x·d, H − (y + h)·d, w·d, h·d) for the layout (x, y, w, h), the density d and the screen
    // height H. A layout or density that is not a finite, non-negative number (a positive density)
    // gives all 0, as no banner does.
    platform::device::ScreenRect BannerRectScreenSpace() const;

private:
    const platform::sdk::IAdMediationSdk& sdk_;
    std::string bannerAdUnitId_;
    ScreenHeight screenHeight_;
};

}  // namespace tobrins::ads
