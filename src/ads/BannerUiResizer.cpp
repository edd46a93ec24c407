/*
 * Moves the cameras' viewports up to make room for the banner and publishes the rectangle it
 * takes. When the banner shows and no rectangle is cached, a late-update step requeues itself
 * until the reported rectangle is plausible, then caches it. A visibility change applies the
 * cached rectangle, or an empty one for a hidden banner.
 */
#include "ads/BannerUiResizer.h"

#include <algorithm>

#include "ads/IBannerAds.h"
#include "ads/IBannerCameras.h"
#include "platform/task/MainLoopScheduler.h"

namespace tobrins::ads {

// Without a banner and cameras the resizer is inert: Subscribe returns before anything touches
// them.
BannerUiResizer::BannerUiResizer() = default;

BannerUiResizer::BannerUiResizer(IBannerAds& bannerAds, IBannerCameras& cameras)
    : bannerAds_(&bannerAds), cameras_(&cameras) {}

BannerUiResizer::~BannerUiResizer() = default;

// Shared by all instances, so a banner measured once is not measured again by the next resizer.
platform::device::ScreenRect& BannerUiResizer::Cache() {
    static platform::device::ScreenRect measured;
    return measured;
}

// On a 1080 by 1920 screen the width must be at least 540, and the height and the lower edge at
// most 960 each.
bool BannerUiResizer::IsValidBannerRect(const platform::device::ScreenRect& rect, float screenWidth,
                                        float screenHeight) {
    return rect.width > 0.0f && rect.height > 0.0f && rect.width >= screenWidth * 0.5f &&
           rect.height <= screenHeight * 0.5f && rect.y <= screenHeight * 0.5f;
}

void BannerUiResizer::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    if (bannerAds_ == nullptr) {
        return;
    }
    disposable.Add(
        bannerAds_->IsShowing().Subscribe([this](bool visible) { OnBannerVisibilityChanged(visible); }));
    UpdateBannerRect();
}

void BannerUiResizer::Unsubscribe() {
    StopMeasuring();
}

void BannerUiResizer::OnBannerVisibilityChanged(bool visible) {
    if (visible && Cache() == platform::device::ScreenRect{}) {
        StartMeasuring();
    } else if (!visible) {
        StopMeasuring();
    }
    UpdateBannerRect();
}

void BannerUiResizer::StartMeasuring() {
    if (measuring_) {
        return;
    }
    // The integer's value is never read. Queued steps hold only a weak reference to it, so they do
    // nothing once this owner is gone.
    measuring_ = std::make_shared<int>(0);
    QueueMeasuring(measuring_);
}

// The queued step checks the watch before touching the resizer, which may be gone by then.
void BannerUiResizer::QueueMeasuring(const std::weak_ptr<int>& watch) {
    platform::task::MainLoopScheduler::Current().Post(
        [this, watch] {
            if (!watch.expired()) {
                MeasureOnce(watch);
            }
        },
        platform::task::FramePhase::LateUpdate);
}

void BannerUiResizer::MeasureOnce(const std::weak_ptr<int>& watch) {
    platform::device::ScreenRect rect = bannerAds_->BannerRectScreenSpace();
    if (!IsValidBannerRect(rect, cameras_->ScreenWidth(), cameras_->ScreenHeight())) {
        QueueMeasuring(watch);
        return;
    }
    // Nothing of the banner counts below the screen's safe area.
    const float safeBottom = cameras_->SafeArea().y;
    // The top edge drops by the safe area's bottom, but not below zero: y 0, height 150 and a safe
    // bottom of 50 give height 100.
    rect.height = std::max(rect.y + rect.height - safeBottom, 0.0f) - rect.y;
    Cache() = rect;
    StopMeasuring();
    UpdateBannerRect();
}

void BannerUiResizer::UpdateBannerRect() {
    const platform::device::ScreenRect target =
        bannerAds_->IsShowing().Value() ? Cache() : platform::device::ScreenRect{};
    if (target == bannerRect_.Value()) {
        return;
    }
    const float bottom = cameras_->WorldViewportY(target.XMax(), target.YMax());
    // A bottom of 0.1 leaves the cameras the upper 0.9 of the screen.
    cameras_->SetViewports({0.0f, bottom, 1.0f, 1.0f - bottom});
    bannerRect_.SetValue(target);
}

}  // namespace tobrins::ads
