/*
 * Calls two mini-game event groups directly and compares what reaches a recording analytics
 * object, field by field. No streams are involved: a test constructs a group over the recorder,
 * initializes it, calls its On... methods and then reads the events in call order. Payouts,
 * windows, new fields and prizes each give one event per call, with no merging of equal ones.
 * Table rows and recorded events are therefore matched by index.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "analytics/MiniGameEvents.h"
#include "analytics/StorageMiniGameEvents.h"

namespace tobrins::analytics::events {
namespace {

using platform::json::Value;
using platform::numeric::BigInteger;
using test_support::RecordingAnalytics;
using RewardType = StorageMiniGameRewardReceivedEventData::RewardType;

TEST(MiniGameEventsTest, EachPayoutIsToldWithItsSourceCode) {
    struct Case {
        MiniGameCoinSource source;
        std::int64_t amount;
        std::int64_t code;
        const char* readable;
    };
    // The same amount under several sources (three rows of 3) shows that the code comes from the
    // source alone. The amount is expected as text and the code as a number.
    const std::vector<Case> cases{
        {MiniGameCoinSource::Undefined, 5, 0, "5"},
        {MiniGameCoinSource::Free, 12, 1, "12"},
        {MiniGameCoinSource::Ads, 1, 2, "1"},
        {MiniGameCoinSource::Chest, 40, 3, "40"},
        {MiniGameCoinSource::Promotion, 3, 4, "3"},
        {MiniGameCoinSource::MegaPromotion, 3, 5, "3"},
        {MiniGameCoinSource::NoAds, 3, 6, "3"},
        {MiniGameCoinSource::DailyTask, 7, 7, "7"},
        {MiniGameCoinSource::JettonsShop, 250, 8, "250"},
        // Values beyond the known sources are logged and sent as -1.
        {static_cast<MiniGameCoinSource>(9), 2, -1, "2"},
        {static_cast<MiniGameCoinSource>(-3), 2, -1, "2"},
    };
    RecordingAnalytics analytics;
    MiniGameEvents events(analytics);
    events.Initialize();
    for (const Case& c : cases) {
        // One group and one recorder serve all rows, so event i belongs to row i as long as each
        // call sends exactly one event.
        events.OnMiniGameCoinsGet(c.source, BigInteger(c.amount));
    }
    // Must hold before the loop below, which indexes the events by row and would otherwise run
    // past their end.
    ASSERT_EQ(analytics.events.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Adds the row index to a failure message, since the checks in the loop look alike for all
        // rows.
        SCOPED_TRACE(i);
        const AnalyticsEventInfo& event = analytics.events[i];
        EXPECT_EQ(event.Name, "get_minigame_coins");
        EXPECT_EQ(event.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
        EXPECT_EQ(RecordingAnalytics::Keys(event), (std::vector<std::string>{"amount", "type"}));
        EXPECT_EQ(*event.Find("amount"), Value(cases[i].readable));
        EXPECT_EQ(*event.Find("type"), Value(cases[i].code));
    }
}

TEST(MiniGameEventsTest, TheWindowIsToldOpenedWithTheLevelAndClosedWithTheReason) {
    RecordingAnalytics analytics;
    MiniGameEvents events(analytics);
    events.Initialize();
    // Without a level source the player counts as on the first level.
    events.OnMiniGameWindowOpened(common::MiniGameType::Storage);
    // The source gives a level counted from 0 and the event tells it counted from 1, so 0 becomes
    // 1 and 14, further down, becomes 15. Setting a new source replaces the one before.
    events.SetLevelSource([] { return 0; });
    events.OnMiniGameWindowOpened(common::MiniGameType::Storage);
    events.SetLevelSource([] { return 14; });
    events.OnMiniGameWindowOpened(common::MiniGameType::Storage);
    events.OnMiniGameWindowClosed(common::MiniGameType::Storage, "CloseButtonClick");
    // Names are checked first because the indexing below needs four events.
    ASSERT_EQ(analytics.Names(), (std::vector<std::string>{"minigame_open", "minigame_open", "minigame_open",
                                                           "minigame_close"}));
    for (const AnalyticsEventInfo& event : analytics.events) {
        EXPECT_EQ(event.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
        EXPECT_EQ(*event.Find("id"), Value("Storage"));
    }
    // The level belongs to the opening only; the closing event carries a reason in its place.
    EXPECT_EQ(RecordingAnalytics::Keys(analytics.events[0]), (std::vector<std::string>{"id", "level"}));
    EXPECT_EQ(*analytics.events[0].Find("level"), Value(1));
    EXPECT_EQ(*analytics.events[1].Find("level"), Value(1));
    EXPECT_EQ(*analytics.events[2].Find("level"), Value(15));
    EXPECT_EQ(RecordingAnalytics::Keys(analytics.events[3]), (std::vector<std::string>{"id", "reason"}));
    EXPECT_EQ(*analytics.events[3].Find("reason"), Value("CloseButtonClick"));
}

TEST(StorageMiniGameEventsTest, EachPrizeAndNewFieldIsTold) {
    struct Case {
        RewardType type;
        const char* kind;
        std::int64_t amount;
        const char* typeName;
        const char* readable;
    };
    // The kind is passed through as given, even one that is not paid, and an amount of 0 still
    // produces an event.
    const std::vector<Case> cases{
        {RewardType::Ultimate, "chest_golden", 1, "Ultimate", "1"},
        {RewardType::Basic, "elixir", 12000, "Basic", "12000"},
        // Two boosters opened together: one event each.
        {RewardType::Booster, "hammer", 1, "Booster", "1"},
        {RewardType::Booster, "hammer", 1, "Booster", "1"},
        // A kind the game does not pay.
        {RewardType::Basic, "crown", 0, "Basic", "0"},
    };
    RecordingAnalytics analytics;
    StorageMiniGameEvents events(analytics);
    events.Initialize();
    // Sent before the rewards, so the zone event takes index 0 and the reward of row i is found at
    // i + 1.
    events.OnNewFieldCreated(4);
    // Counts down by one per reward, which gives every event its own balance. The two equal hammer
    // rows can be told apart only by it: 98 for the first and 97 for the second.
    std::int64_t jettons = 100;
    for (const Case& c : cases) {
        StorageMiniGameRewardReceivedEventData data;
        data.FieldId = 4;
        data.Type = c.type;
        data.RewardTypeName = c.kind;
        data.Amount = BigInteger(c.amount);
        // The decrement happens after the value is read, so the first reward carries 100.
        data.CoinsCurrency = BigInteger(jettons--);
        events.OnRewardReceived(data);
    }
    // One event per row plus the zone event, which makes six for the five rows.
    ASSERT_EQ(analytics.events.size(), cases.size() + 1);
    const AnalyticsEventInfo& zone = analytics.events[0];
    EXPECT_EQ(zone.Name, "zone_unlock");
    EXPECT_EQ(zone.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(zone), (std::vector<std::string>{"id"}));
    EXPECT_EQ(*zone.Find("id"), Value(4));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const AnalyticsEventInfo& event = analytics.events[i + 1];
        EXPECT_EQ(event.Name, "warehouse_reward");
        EXPECT_EQ(event.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
        EXPECT_EQ(RecordingAnalytics::Keys(event),
                  (std::vector<std::string>{"id", "type", "reward_type", "amount", "coinsCurrency"}));
        EXPECT_EQ(*event.Find("id"), Value(4));
        EXPECT_EQ(*event.Find("type"), Value(cases[i].typeName));
        EXPECT_EQ(*event.Find("reward_type"), Value(cases[i].kind));
        EXPECT_EQ(*event.Find("amount"), Value(cases[i].readable));
        // Mirrors the countdown above: row 0 expects "100" and row 4 expects "96".
        EXPECT_EQ(*event.Find("coinsCurrency"), Value(std::to_string(100 - static_cast<std::int64_t>(i))));
    }
}

}  // namespace
}  // namespace tobrins::analytics::events
