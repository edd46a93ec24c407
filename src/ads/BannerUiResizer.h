#pragma once

#include <memory>

#include "common/Subscriber.h"
#include "platform/device/DeviceInfo.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"

namespace tobrins::ads {

class IBannerAds;
class IBannerCameras;

// Makes room for the ad banner: measures the banner's screen rectangle once per run, the first
// time it is on screen with a plausible layout, and moves the bottom edge of the field's and the
// interface's cameras up to the banner's top edge while it shows. The rectangle is published for
// the field camera, which sizes itself to the part above it.
class BannerUiResizer final : public common::Subscriber {
public:
    // Without a banner unit no banner ever shows: the rectangle stays empty and Initialize wires
    // nothing.
    BannerUiResizer();
    BannerUiResizer(IBannerAds& bannerAds, IBannerCameras& cameras);
    ~BannerUiResizer() override;

    // In screen pixels; empty (zero size) while no banner shows. Delivers its current value to a
    // new subscriber at once.
    platform::reactive::ReactiveProperty<platform::device::ScreenRect>& BannerRect() { return bannerRect_; }
    const platform::reactive::ReadOnlyReactiveProperty<platform::device::ScreenRect>& BannerRect() const {
        return bannerRect_;
    }

    // The rectangle measured in this run; all 0 until then.
    static platform::device::ScreenRect CachedBannerRect() { return Cache(); }
    static void ResetCacheForTests() { Cache() = {}; }

    // Whether a measured layout can be the bottom banner: at least half the screen wide, at most
    // half the screen high, starting in the lower half.
    static bool IsValidBannerRect(const platform::device::ScreenRect& rect, float screenWidth,
                                  float screenHeight);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    void Unsubscribe() override;

private:
    static platform::device::ScreenRect& Cache();

    void OnBannerVisibilityChanged(bool visible);
    void StartMeasuring();
    void StopMeasuring() { measuring_.reset(); }
    void QueueMeasuring(const std::weak_ptr<int>& watch);
    void MeasureOnce(const std::weak_ptr<int>& watch);
    void UpdateBannerRect();

    // Alive while the measuring watch runs; the queued frame step holds it weakly.
    std::shared_ptr<int> measuring_;
    platform::reactive::ReactiveProperty<platform::device::ScreenRect> bannerRect_;
    IBannerAds* bannerAds_ = nullptr;
    IBannerCameras* cameras_ = nullptr;
};

}  // namespace tobrins::ads
