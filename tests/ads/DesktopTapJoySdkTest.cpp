#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/DesktopTapJoySdk.h"
#include "ads/TapJoySdkBridge.h"
#include "ads/UnconfirmedOfferwallRewards.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::ads {
namespace {

// The offerwall service waits for the shown stream to let the player go on: without the SDK the
// answer must still come, and say nothing was shown.
TEST(DesktopTapJoySdkTest, WithoutTheSdkAShowRequestAnswersAtOnceThatNothingWasShown) {
    platform::log::ScopedLogCapture capture;
    DesktopTapJoySdk desktopSdk;
    UnconfirmedOfferwallRewards verifier;
    TapJoySdkBridge sdk(desktopSdk, verifier, "");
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
    // The bridge's own lines aside, the missing SDK is reported once.
    EXPECT_EQ(std::count_if(capture.Messages().begin(), capture.Messages().end(),
                            [](const auto& m) { return m.text.find("not available") != std::string::npos; }),
              1);
    EXPECT_TRUE(capture.Contains("TapJoy bridge> not available"));
}

}  // namespace
}  // namespace tobrins::ads
