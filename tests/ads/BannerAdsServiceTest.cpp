#include "ads/BannerAdsService.h"

#include <vector>

#include <gtest/gtest.h>

#include "ads/IBannerAds.h"
#include "platform/reactive/ReactiveProperty.h"

namespace tobrins::ads {
namespace {

// Shows only when the test says the banner has loaded.
class ShowRequestBanner final : public IBannerAds {
public:
    platform::device::ScreenRect BannerRectScreenSpace() const override { return {}; }
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsReady() const override { return ready; }
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsShowing() const override { return showing; }
    void ShowBanner() override { calls.push_back("show"); }
    void HideBanner() override {
        calls.push_back("hide");
        showing.SetValue(false);
    }

    platform::reactive::ReactiveProperty<bool> ready{false};
    platform::reactive::ReactiveProperty<bool> showing{false};
    std::vector<const char*> calls;
};

class BannerAdsServiceTest : public ::testing::Test {
protected:
    ~BannerAdsServiceTest() override { service_.Dispose(); }

    platform::reactive::ReactiveProperty<bool> locked_{true};
    ShowRequestBanner banner_;
    std::vector<bool> reported_;
    BannerAdsService service_{locked_, banner_, [this](bool visible) { reported_.push_back(visible); }};
};

TEST_F(BannerAdsServiceTest, ALockThatShutsBeforeTheBannerLoadedWithdrawsTheRequest) {
    service_.Initialize();
    locked_.SetValue(false);
    locked_.SetValue(true);

    // The open lock asked for a show; shutting it before the banner appeared withdraws that
    // request, so a banner loading later never shows. Nothing was on screen to report hidden.
    EXPECT_EQ(banner_.calls, (std::vector<const char*>{"hide", "show", "hide"}));
    EXPECT_EQ(reported_, (std::vector<bool>{true}));
}

TEST_F(BannerAdsServiceTest, AnOpenLockAsksForTheBannerUntilItShowsAndAShutOneHidesIt) {
    locked_.SetValue(false);
    service_.Initialize();
    // Once, for the lock's state at the start.
    EXPECT_EQ(banner_.calls, (std::vector<const char*>{"show"}));

    // Not loaded yet: a later check asks again.
    locked_.SetValueAndForceNotify(false);
    EXPECT_EQ(banner_.calls, (std::vector<const char*>{"show", "show"}));

    banner_.showing.SetValue(true);
    locked_.SetValueAndForceNotify(false);
    EXPECT_EQ(banner_.calls.size(), 2u);

    locked_.SetValue(true);
    EXPECT_EQ(banner_.calls, (std::vector<const char*>{"show", "show", "hide"}));
    EXPECT_EQ(reported_, (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace tobrins::ads
