#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/DesktopTapJoySdk.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::ads {
namespace {

// The offerwall service waits for the shown stream to let the player go on: without the SDK the
// answer must still come, and say nothing was shown.
TEST(DesktopTapJoySdkTest, WithoutTheSdkAShowRequestAnswersAtOnceThatNothingWasShown) {
    platform::log::ScopedLogCapture capture;
    DesktopTapJoySdk sdk;
    std::vector<TapJoyResultData> shown;
    std::vector<int> rewarded;
    auto showSubscription =
        sdk.OfferWallShowedStream().Subscribe([&](const TapJoyResultData& r) { shown.push_back(r); });
    auto rewardSubscription =
        sdk.OnRewardedStream().Subscribe([&](int amount) { rewarded.push_back(amount); });

    sdk.Initialize();
    sdk.Initialize();
    sdk.UpdatePlacement(TapJoyPlacementNames::PlacementBonusX3);
    sdk.TryShowPlacement();
    sdk.GetCurrencyBalance();

    EXPECT_FALSE(sdk.IsConnected());
    EXPECT_FALSE(sdk.IsContentReady().Value());
    EXPECT_EQ(shown, (std::vector<TapJoyResultData>{{false, 0, "tobrins_content_x3"}}));
    EXPECT_TRUE(rewarded.empty());
    EXPECT_EQ(capture.Messages().size(), 1u);
    EXPECT_TRUE(capture.Contains("TapJoy bridge> not available"));
}

}  // namespace
}  // namespace tobrins::ads
