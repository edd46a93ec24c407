#pragma once

#include "platform/device/DeviceInfo.h"
#include "platform/reactive/ReactiveProperty.h"

namespace tobrins::ads {

// Where the ad banner covers the screen, for the views that make room for it: the field camera
// sizes itself to the part above it. Until the banners are built no banner ever shows, so the
// rectangle stays empty.
class BannerUiResizer {
public:
    BannerUiResizer() = default;
    BannerUiResizer(const BannerUiResizer&) = delete;
    BannerUiResizer& operator=(const BannerUiResizer&) = delete;

    // In screen pixels; empty (zero size) while no banner shows. Delivers its current value to a
    // new subscriber at once.
    platform::reactive::ReactiveProperty<platform::device::ScreenRect>& BannerRect() { return bannerRect_; }
    const platform::reactive::ReadOnlyReactiveProperty<platform::device::ScreenRect>& BannerRect() const {
        return bannerRect_;
    }

private:
    platform::reactive::ReactiveProperty<platform::device::ScreenRect> bannerRect_;
};

}  // namespace tobrins::ads
