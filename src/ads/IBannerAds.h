#pragma once

#include "platform/device/DeviceInfo.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace tobrins::ads {

// The banner unit of the run: one bottom-centre banner that the game scene asks to show or hide.
class IBannerAds {
public:
    virtual ~IBannerAds() = default;

    // In screen pixels, origin bottom left; all 0 while no banner exists.
    virtual platform::device::ScreenRect BannerRectScreenSpace() const = 0;
    // A banner ad has loaded.
    virtual const platform::reactive::ReadOnlyReactiveProperty<bool>& IsReady() const = 0;
    // The banner is on screen.
    virtual const platform::reactive::ReadOnlyReactiveProperty<bool>& IsShowing() const = 0;
    // A show stays wanted until HideBanner; the banner appears once it has loaded.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

protected:
    IBannerAds() = default;
    IBannerAds(const IBannerAds&) = default;
    IBannerAds& operator=(const IBannerAds&) = default;
};

}  // namespace tobrins::ads
