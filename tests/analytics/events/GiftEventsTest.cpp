/*
 * Checks the three gift events: issued, popup opened and rewards received. Each has its own
 * subject carrying a pair whose first part becomes str_id, and the fixture connects them and calls
 * Initialize before a test publishes anything. The recorded events are then compared by name, key
 * order and value.
 */
#include "analytics/events/GiftEvents.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "platform/json/Json.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using platform::json::Value;
using platform::numeric::BigInteger;
using test_support::RecordingAnalytics;
using userdata::GiftState;

class GiftEventsTest : public ::testing::Test {
protected:
    GiftEventsTest() {
        GiftEventsSources sources;
        sources.Updated = updated_;
        sources.RewardsReceived = received_;
        sources.PopupOpened = opened_;
        events_ = std::make_unique<GiftEvents>(analytics_, std::move(sources));
        events_->Initialize();
    }

    RecordingAnalytics analytics_;
    platform::reactive::Subject<std::pair<std::string, GiftState>> updated_;
    platform::reactive::Subject<std::pair<std::string, GiftEventsSources::ReceivedRewards>> received_;
    platform::reactive::Subject<std::pair<std::string, std::int32_t>> opened_;
    // Declared after the subjects and the analytics double, so it is destroyed while they still
    // exist.
    std::unique_ptr<GiftEvents> events_;
};

TEST_F(GiftEventsTest, OnlyTheIssuedStateIsTold) {
    // Issued comes last, after the four states that must stay silent. A single recorded name
    // therefore shows both that they sent nothing and that the silent states before it did not
    // block the report.
    for (const GiftState state : {GiftState::None, GiftState::Activated, GiftState::ReadyForIssue,
                                  GiftState::Deactivated, GiftState::Issued}) {
        updated_.OnNext({"gift_7", state});
    }
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"purchase_present_get"}));
    EXPECT_EQ(analytics_.events[0].AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[0]), (std::vector<std::string>{"str_id"}));
    EXPECT_EQ(*analytics_.events[0].Find("str_id"), Value("gift_7"));
}

TEST_F(GiftEventsTest, ThePopupAndTheRewardsAreToldWithTheirMaps) {
    // The number in the pair is passed on unchanged as the event's type.
    opened_.OnNext({"gift_7", 2});
    GiftEventsSources::ReceivedRewards rewards;
    rewards.insert_or_assign("gem", BigInteger(150));
    rewards.insert_or_assign("chest_golden", BigInteger(1));
    // The id published here is a config id, unlike the gift id used for the popup, and the event
    // must repeat it as received.
    received_.OnNext({"gift_config_3", rewards});
    ASSERT_EQ(analytics_.Names(),
              (std::vector<std::string>{"purchase_present_open", "purchase_present_reward"}));

    const AnalyticsEventInfo& open = analytics_.events[0];
    EXPECT_EQ(RecordingAnalytics::Keys(open), (std::vector<std::string>{"str_id", "type"}));
    EXPECT_EQ(*open.Find("type"), Value(2));

    const AnalyticsEventInfo& reward = analytics_.events[1];
    EXPECT_EQ(RecordingAnalytics::Keys(reward), (std::vector<std::string>{"str_id", "json_str"}));
    EXPECT_EQ(*reward.Find("str_id"), Value("gift_config_3"));
    // A JSON text, not a nested map.
    ASSERT_TRUE(reward.Find("json_str")->IsString());
    const Value parsed = platform::json::Parse(reward.Find("json_str")->AsString());
    // Amounts are quoted inside the JSON text, so 150 comes back as the string "150" and not as a
    // number. Comparing parsed values keeps the check independent of spacing in the text.
    EXPECT_EQ(parsed, Value(Value::Object{{"gem", Value("150")}, {"chest_golden", Value("1")}}));
}

}  // namespace
}  // namespace tobrins::analytics::events
