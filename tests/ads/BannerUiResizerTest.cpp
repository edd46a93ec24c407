/*
 * Drives BannerUiResizer frame by frame against a fake banner and fake cameras, and checks which
 * rectangles it accepts, how often it measures and which viewports the cameras get. A test sets
 * the banner's rectangle, calls Start, flips the showing property and runs frames, then reads the
 * resizer's BannerRect, the recorded viewports and the read counter. The accepted measurement is
 * static state that outlives a resizer, so the fixture resets it before and after each test.
 */
#include "ads/BannerUiResizer.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "ads/IBannerAds.h"
#include "ads/IBannerCameras.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::ads {
namespace {

using platform::device::ScreenRect;

constexpr float ResizerScreenWidth = 1080.0f;
constexpr float ResizerScreenHeight = 1920.0f;

class MeasuredBanner final : public IBannerAds {
public:
    ScreenRect BannerRectScreenSpace() const override {
        ++reads;
        return rect;
    }
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsReady() const override { return showing; }
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsShowing() const override { return showing; }
    void ShowBanner() override {}
    void HideBanner() override {}

    ScreenRect rect;
    // Counted inside the const getter, so a test can tell a fresh measurement from a reused one.
    mutable int reads = 0;
    platform::reactive::ReactiveProperty<bool> showing{false};
};

// A world camera whose viewport maps the screen's height linearly.
class ResizerCameras final : public IBannerCameras {
public:
    float ScreenWidth() const override { return ResizerScreenWidth; }
    float ScreenHeight() const override { return ResizerScreenHeight; }
    ScreenRect SafeArea() const override {
        // Raising the bottom by safeBottom shortens the height by the same amount, so the top edge
        // stays at 1920.
        return {0.0f, safeBottom, ResizerScreenWidth, ResizerScreenHeight - safeBottom};
    }
    float WorldViewportY(float, float screenY) const override { return screenY / ResizerScreenHeight; }
    void SetViewports(const ScreenRect& viewport) override { viewports.push_back(viewport); }

    float safeBottom = 0.0f;
    std::vector<ScreenRect> viewports;
};

class BannerUiResizerTest : public platform::task::FrameLoopFixture {
protected:
    BannerUiResizerTest() { BannerUiResizer::ResetCacheForTests(); }
    ~BannerUiResizerTest() override {
        // A test may already have destroyed its resizer, or never have built one.
        if (resizer_) {
            resizer_->Dispose();
        }
        BannerUiResizer::ResetCacheForTests();
    }

    void Start() {
        resizer_.emplace(banner_, cameras_);
        resizer_->Initialize();
    }

    // The fakes are declared before resizer_, so they outlive it when the members are destroyed in
    // reverse order.
    MeasuredBanner banner_;
    ResizerCameras cameras_;
    std::optional<BannerUiResizer> resizer_;
};

TEST_F(BannerUiResizerTest, OnlyAPlausibleBottomBannerIsTakenAndAnImplausibleOneIsMeasuredAgain) {
    struct Layout {
        const char* name;
        ScreenRect rect;
        bool valid;
    };
    // The limits are 540 wide and 960 high. The row 270, 960, 540, 150 sits exactly on the width
    // limit and the start limit and is accepted, while a width of 500, a height of 1000 and a
    // start at 1000 each fail on their own.
    const std::vector<Layout> layouts = {
        {"not laid out yet", {0, 0, 0, 0}, false},
        {"narrower than half the screen", {300, 0, 500, 150}, false},
        {"taller than half the screen", {0, 0, 1080, 1000}, false},
        {"starting above the middle", {0, 1000, 1080, 150}, false},
        {"half the screen wide, at the middle", {270, 960, 540, 150}, true},
        {"the full width at the bottom", {0, 0, 1080, 150}, true},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        EXPECT_EQ(BannerUiResizer::IsValidBannerRect(layout.rect, ResizerScreenWidth, ResizerScreenHeight),
                  layout.valid);
    }

    banner_.rect = {300, 0, 500, 150};
    Start();
    banner_.showing.SetValue(true);
    // A rejected rectangle is read again on each frame, so three frames give three reads, and
    // neither BannerRect nor the cameras change.
    RunFrames(3);
    EXPECT_EQ(banner_.reads, 3);
    EXPECT_EQ(resizer_->BannerRect().Value(), ScreenRect{});
    EXPECT_TRUE(cameras_.viewports.empty());

    // The top at 192 is a tenth of 1920, so the viewport starts at 0.1 and is 0.9 high. This
    // fourth read is accepted, and the two frames after it add no more.
    banner_.rect = {0, 0, 1080, 192};
    RunFrame();
    EXPECT_EQ(resizer_->BannerRect().Value(), (ScreenRect{0, 0, 1080, 192}));
    ASSERT_EQ(cameras_.viewports.size(), 1u);
    EXPECT_FLOAT_EQ(cameras_.viewports.back().y, 0.1f);
    EXPECT_FLOAT_EQ(cameras_.viewports.back().height, 0.9f);
    RunFrames(2);
    EXPECT_EQ(banner_.reads, 4);
}

TEST_F(BannerUiResizerTest, TheSafeAreaInsetIsTakenOffTheBannersTop) {
    cameras_.safeBottom = 40.0f;
    banner_.rect = {0, 0, 1080, 150};
    Start();
    banner_.showing.SetValue(true);
    RunFrame();
    // The banner's top at 150 less the inset of 40 leaves a height of 110.
    EXPECT_EQ(resizer_->BannerRect().Value(), (ScreenRect{0, 0, 1080, 110}));
}

TEST_F(BannerUiResizerTest, HidingGivesTheCamerasTheFullScreenAndShowingAgainReusesTheMeasurement) {
    banner_.rect = {0, 0, 1080, 192};
    Start();
    banner_.showing.SetValue(true);
    RunFrame();
    ASSERT_EQ(resizer_->BannerRect().Value(), (ScreenRect{0, 0, 1080, 192}));

    // No frame runs between hiding and the checks, so the reset has to happen within SetValue
    // itself.
    banner_.showing.SetValue(false);
    EXPECT_EQ(resizer_->BannerRect().Value(), ScreenRect{});
    EXPECT_EQ(cameras_.viewports.back(), (ScreenRect{0, 0, 1, 1}));

    // A scene reload builds a new resizer; the run's measurement stays.
    resizer_->Dispose();
    resizer_.reset();
    // The new height makes reuse visible: 192 is expected and not 300, at once and without a
    // frame, and the read count stays at 1.
    banner_.rect = {0, 0, 1080, 300};
    Start();
    banner_.showing.SetValue(true);
    EXPECT_EQ(resizer_->BannerRect().Value(), (ScreenRect{0, 0, 1080, 192}));
    RunFrames(2);
    EXPECT_EQ(banner_.reads, 1);
}

TEST_F(BannerUiResizerTest, ABannerThatGoesBeforeItWasMeasuredStopsTheWatch) {
    Start();
    banner_.showing.SetValue(true);
    RunFrame();
    banner_.showing.SetValue(false);
    // The one frame before hiding read the empty rectangle once; these two must not read it again.
    RunFrames(2);
    EXPECT_EQ(banner_.reads, 1);

    // Disposed with a measurement queued: the queued step finds the watch gone.
    banner_.showing.SetValue(true);
    resizer_->Dispose();
    resizer_.reset();
    RunFrames(2);
    EXPECT_EQ(banner_.reads, 1);
    // Only the empty rectangle was ever read, and a rejected measurement is not cached.
    EXPECT_EQ(BannerUiResizer::CachedBannerRect(), ScreenRect{});
}

}  // namespace
}  // namespace tobrins::ads
