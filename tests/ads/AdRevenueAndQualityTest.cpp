/*
 * Tests how ad revenue is published, limited and printed, how ad sources map to analytics ids,
 * when an attempt counts as failed, and how the ad quality SDK is started. The fixture puts its
 * own main-loop scheduler in place, and published revenue waits until Turn() runs an Update phase,
 * so a test has to call Turn() before it looks at what arrived. The SDK is a fake whose answers
 * the test triggers itself.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdQualityService.h"
#include "ads/AdRevenueInfo.h"
#include "ads/AdRevenuePublisher.h"
#include "ads/AdSourceExtensions.h"
#include "ads/AdsResult.h"
#include "config/ParametersConfig.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/sdk/AdMediationTypes.h"
#include "platform/task/MainLoopScheduler.h"
#include "support/FakeAdSdk.h"
#include "ui/MemoryRecordProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::ads {
namespace {

class AdRevenueAndQualityTest : public ::testing::Test {
protected:
    AdRevenueAndQualityTest() { platform::task::MainLoopScheduler::SetCurrent(&scheduler_); }
    // Unset in the destructor's body, while the member scheduler_ still exists, so the current
    // scheduler is not left pointing at a destroyed object.
    ~AdRevenueAndQualityTest() override { platform::task::MainLoopScheduler::SetCurrent(nullptr); }

    void Turn() { scheduler_.RunPhase(platform::task::FramePhase::Update); }

    platform::task::MainLoopScheduler scheduler_;
};

TEST_F(AdRevenueAndQualityTest, RevenueIsPublishedOnTheNextUpdateStepAndDroppedWithThePublisher) {
    std::vector<AdRevenueInfo> published;
    // Held in an optional so that the test can destroy it midway. The list is declared first and
    // so outlives the subscription that writes to it by reference.
    std::optional<AdRevenuePublisher> publisher(std::in_place, AdRevenueSource::Banner);
    auto subscription =
        publisher->Stream().Subscribe([&](const AdRevenueInfo& info) { published.push_back(info); });

    publisher->Publish(testing::FakeAdSdk::Info("banner-unit", 0.25));
    EXPECT_TRUE(published.empty());
    Turn();
    ASSERT_EQ(published.size(), 1U);
    // The braces hold a comma, so the extra parentheses keep the macro from reading it as another
    // argument.
    EXPECT_EQ(published[0],
              (AdRevenueInfo{AdRevenueSource::Banner, testing::FakeAdSdk::Info("banner-unit", 0.25)}));

    publisher->Publish(testing::FakeAdSdk::Info("banner-unit"));
    // The publisher goes away with one item still waiting; the next Update must not deliver it, so
    // the count stays at 1.
    publisher.reset();
    Turn();
    EXPECT_EQ(published.size(), 1U);
}

TEST_F(AdRevenueAndQualityTest, AnImplausibleRevenueCountsAsNoneAndLongTextsAreCut) {
    AdRevenuePublisher publisher(AdRevenueSource::Rewarded);
    std::vector<AdRevenueInfo> published;
    auto subscription =
        publisher.Stream().Subscribe([&](const AdRevenueInfo& info) { published.push_back(info); });
    platform::log::ScopedLogCapture log;
    // NaN, infinity and 1e9 each come out as -1 with a warning. The -1.0 put in also comes out as
    // -1 but without one, which is why six items give three warnings; 0.004 shows that a tiny
    // amount is kept.
    const double revenues[] = {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), 1e9, 0.004, -1.0};
    for (const double revenue : revenues) {
        publisher.Publish(testing::FakeAdSdk::Info("unit", revenue));
    }
    auto longText = testing::FakeAdSdk::Info("unit");
    longText.CreativeIdentifier = std::string(5000, 'c');
    publisher.Publish(longText);
    Turn();
    // An ASSERT, because the lines below index into the list. One Turn() delivers all six in the
    // order they were published.
    ASSERT_EQ(published.size(), 6U);
    EXPECT_EQ(published[0].Info.Revenue, -1.0);
    EXPECT_EQ(published[1].Info.Revenue, -1.0);
    EXPECT_EQ(published[2].Info.Revenue, -1.0);
    EXPECT_EQ(published[3].Info.Revenue, 0.004);
    EXPECT_EQ(published[4].Info.Revenue, -1.0);
    EXPECT_EQ(log.Count(platform::log::LogLevel::Warning), 3U);
    EXPECT_EQ(published[5].Info.CreativeIdentifier.size(), AdRevenuePublisher::MaxTextLength);
}

TEST_F(AdRevenueAndQualityTest, TheRevenueRecordReadsAsARecord) {
    const AdRevenueInfo info{AdRevenueSource::Interstitial, testing::FakeAdSdk::Info("unit-1", 0.5)};
    EXPECT_EQ(
        ToString(info),
        "AdRevenueInfo { Type = Interstitial, Info = AdInfo { AdUnitIdentifier = unit-1, AdFormat = TEST, "
        "NetworkName = TestNetwork, NetworkPlacement = test-placement, CreativeIdentifier = creative-1, "
        "Placement = placement, Revenue = 0.5, RevenuePrecision = exact, DspName = TestDsp } }");
}

TEST_F(AdRevenueAndQualityTest, EveryPlacementHasItsAnalyticsIdAndOthersAreLoggedAsInvalid) {
    const std::vector<std::pair<AdSource, std::string>> ids = {
        {AdSource::DoubleProfit, "rewarded_2xgold"},
        {AdSource::ComeBack, "rewarded_comeback"},
        {AdSource::MysteryBarrel, "rewarded_box"},
        {AdSource::Chest, "rewarded_chest"},
        {AdSource::Wheel, "rewarded_wheel"},
        {AdSource::MiniGame, "rewarded_minigame"},
        {AdSource::Surprise, "surprise_reward"},
        {AdSource::InterShaft, "Inter_mine"},
        {AdSource::InterGate, "Inter_portal"},
        {AdSource::InterLevel, "Inter_level"},
        {AdSource::Banner, "Banner"},
        {AdSource::Chain, "chain_reward"},
        {AdSource::JettonsShop, "jettons_shop"},
    };
    for (const auto& [source, id] : ids) {
        EXPECT_EQ(AdSourceExtensions::ToAnalyticsId(source), id);
    }
    // Starts after the loop over the valid sources, so that the three errors counted below are
    // those of Undefined, -1 and 13. Undefined is logged by its number, 2147483647.
    platform::log::ScopedLogCapture log;
    EXPECT_EQ(AdSourceExtensions::ToAnalyticsId(AdSource::Undefined), std::nullopt);
    EXPECT_EQ(AdSourceExtensions::ToAnalyticsId(static_cast<AdSource>(-1)), std::nullopt);
    EXPECT_EQ(AdSourceExtensions::ToAnalyticsId(static_cast<AdSource>(13)), std::nullopt);
    EXPECT_TRUE(log.Contains("Invalid AdSource provided '2147483647'.", platform::log::LogLevel::Error));
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 3U);
}

// Runs the 5 * 2 * 2 = 20 combinations. Two are not failures: Succeeded and Idle, each with both
// flags true, so a false IsFailed() alone does not prove that the attempt succeeded.
TEST_F(AdRevenueAndQualityTest, AnAttemptFailsUnlessItSucceededOnAnInitialisedUnitWithALoadedAd) {
    for (const AdsState state :
         {AdsState::Idle, AdsState::InProgress, AdsState::Succeeded, AdsState::Failed, AdsState::Canceled}) {
        for (const bool initialized : {false, true}) {
            for (const bool loaded : {false, true}) {
                const bool stateFails =
                    state == AdsState::InProgress || state == AdsState::Failed || state == AdsState::Canceled;
                EXPECT_EQ((AdsResult{state, initialized, loaded}.IsFailed()),
                          stateFails || !initialized || !loaded)
                    << ToString(state) << initialized << loaded;
            }
        }
    }
}

TEST_F(AdRevenueAndQualityTest, AdQualityStartsWithThePlayerAndTheAppKeyAndLogsBothAnswers) {
    ui::testsupport::MemoryRecordProxy<userdata::PersistentData> persistent;
    persistent.ReadWrite().ID = "player-42ab";
    config::ParametersConfig parameters;
    parameters.AdQualityAppKey = "quality-key";
    testing::FakeAdQualitySdk sdk;
    platform::log::ScopedLogCapture log;
    {
        // The block ends the service's life before the SDK answers, while sdk and log live on.
        AdQualityService service(persistent, parameters, sdk);
        // The id is the one at construction.
        persistent.ReadWrite().ID = "someone-else";
        service.Initialize();
        EXPECT_TRUE(log.Contains("AdQualityService Initialize"));
        EXPECT_EQ(sdk.AppKey(), "quality-key");
        EXPECT_EQ(sdk.UserId(), "player-42ab");
        service.Dispose();
        EXPECT_TRUE(log.Contains("AdQualityService Dispose"));
    }
    // Answers that come after the scene went are still only logged.
    sdk.Succeed();
    sdk.Fail(platform::sdk::AdQualityErrorKind::InvalidAppKey, "bad key");
    EXPECT_TRUE(log.Contains("AdQualitySdkInitSuccess"));
    EXPECT_TRUE(log.Contains("AdQualitySdkInitFailed InvalidAppKey message: bad key"));
    // The messages captured so far must not carry the player's id, though the SDK was given it.
    for (const auto& message : log.Messages()) {
        EXPECT_EQ(message.text.find("player-42ab"), std::string::npos) << message.text;
    }

    parameters.AdQualityAppKey.reset();
    // A missing key is logged as an error, yet the SDK is still called: the 2 counts this
    // Initialize and the one above.
    AdQualityService withoutKey(persistent, parameters, sdk);
    withoutKey.Initialize();
    EXPECT_TRUE(log.Contains("Parameter 'AdQualityAppKey' is invalid.", platform::log::LogLevel::Error));
    EXPECT_EQ(sdk.InitializeCalls(), 2);
}

}  // namespace
}  // namespace tobrins::ads
