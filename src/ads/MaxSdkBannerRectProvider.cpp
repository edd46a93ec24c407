/*
 * Converts the SDK's banner layout to screen pixels, reading layout, density and height anew on
 * each call.
 */
#include "ads/MaxSdkBannerRectProvider.h"

#include <cmath>
#include <utility>

namespace tobrins::ads {

namespace {

// Zero passes, which is why the density, a factor that must be positive, is also compared with 0.
bool IsPlainSize(float value) {
    return std::isfinite(value) && value >= 0.0F;
}

}  // namespace

MaxSdkBannerRectProvider::MaxSdkBannerRectProvider(const platform::sdk::IAdMediationSdk& sdk,
                                                   std::string bannerAdUnitId, ScreenHeight screenHeight)
    : sdk_(sdk), bannerAdUnitId_(std::move(bannerAdUnitId)), screenHeight_(std::move(screenHeight)) {
    if (!screenHeight_) {
        screenHeight_ = [] {
            return static_cast<float>(platform::device::DeviceInfo::Current().Screen().height);
        };
    }
}

platform::device::ScreenRect MaxSdkBannerRectProvider::BannerRectScreenSpace() const {
    const platform::sdk::BannerLayout layout = sdk_.GetBannerLayout(bannerAdUnitId_);
    const float density = sdk_.ScreenDensity();
    const float screenHeight = screenHeight_();
    if (!IsPlainSize(layout.X) || !IsPlainSize(layout.Y) || !IsPlainSize(layout.Width) ||
        !IsPlainSize(layout.Height) || !IsPlainSize(density) || density == 0.0F ||
        !IsPlainSize(screenHeight)) {
        return {};
    }
    platform::device::ScreenRect rect;
    rect.x = layout.X * density;
    // The banner's lower edge becomes the origin. With height 2400, density 3, Y 750 and Height
    // 50, this is 2400 - 800 * 3 = 0: the banner touches the bottom of the screen.
    rect.y = screenHeight - (layout.Y + layout.Height) * density;
    rect.width = layout.Width * density;
    rect.height = layout.Height * density;
    return rect;
}

}  // namespace tobrins::ads
