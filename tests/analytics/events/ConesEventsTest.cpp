/*
 * Checks the events of the cones mechanic: drops, gets, the start and end of a reward line, issued
 * rewards and the premium purchase. The fixture feeds seven streams and answers questions about
 * the current line, the level and whether a cone has been dropped yet. Drops and gets are reported
 * only up to the tenth level, rewards and the premium beyond it too. The start of a line waits for
 * the first cone, so the order in which the fixture sets its flag and emits matters.
 */
#include "analytics/events/ConesEvents.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using platform::json::Value;
using platform::numeric::BigInteger;
using test_support::RecordingAnalytics;

class ConesEventsTest : public ::testing::Test {
protected:
    ConesEventsTest() {
        line_.Line = "line_3";
        // The start event carries event_a and the end event event_b. The start's duration is the
        // difference of the two times, 1600 - 1000 = 600.
        line_.Timer = {"event_a", "event_b", 1000, 1600};
        ConesEventsSources sources;
        sources.Spawn = spawn_;
        sources.FirstSpawn = firstSpawn_;
        sources.ConesGiven = given_;
        sources.RewardIssued = rewards_;
        sources.PremiumPurchased = premium_;
        sources.LineActivated = activated_;
        sources.BeforeLineClosed = closed_;
        // Hands out the line as it is at the time of the call, so a test can set Premium or
        // ClaimedBase shortly before emitting.
        sources.CurrentLine = [this] { return line_; };
        sources.HasFirstConeOnField = [this] { return hasFirstCone_; };
        sources.LevelIndex = [this] { return levelIndex_; };
        // Knows one premium and its 250; another id has no amount, which is how the tests get an
        // unknown purchase.
        sources.PremiumHardAmount = [](const std::string& id) -> std::optional<std::int64_t> {
            return id == "cones_premium_1" ? std::optional<std::int64_t>(250) : std::nullopt;
        };
        events_ = std::make_unique<ConesEvents>(analytics_, std::move(sources));
        events_->Initialize();
    }

    // A drop of the mechanic: the first one is announced before it.
    void Drop(std::int32_t amount) {
        // After the amount come the values the drop event must carry as tobrin_level 4,
        // level_value 7 and duration 30.
        const field::ConesSpawnData data{BigInteger(amount), 4, 7, 30};
        if (!hasFirstCone_) {
            // Set before the announcement, so a group that asks during it already sees a cone on
            // the field. The announcement precedes the drop itself, which puts cones_line_start
            // ahead of cones_drop in the results.
            hasFirstCone_ = true;
            firstSpawn_.OnNext(data);
        }
        spawn_.OnNext(data);
    }

    RecordingAnalytics analytics_;
    platform::reactive::Subject<field::ConesSpawnData> spawn_;
    platform::reactive::Subject<field::ConesSpawnData> firstSpawn_;
    platform::reactive::Subject<BigInteger> given_;
    platform::reactive::Subject<ConesRewardIssued> rewards_;
    platform::reactive::Subject<std::string> premium_;
    platform::reactive::Subject<userdata::CurrentConesRewardLine> activated_;
    platform::reactive::Subject<userdata::CurrentConesRewardLine> closed_;
    userdata::CurrentConesRewardLine line_;
    bool hasFirstCone_ = false;
    std::int32_t levelIndex_ = 0;
    std::unique_ptr<ConesEvents> events_;
};

TEST_F(ConesEventsTest, DropsAndGetsAreToldUpToTheTenthLevelOnly) {
    struct Case {
        std::int32_t levelIndex;
        bool told;
    };
    // The index starts at zero: 9 is the tenth level and the last one reported, 10 is the eleventh
    // and already silent.
    for (const Case& c : std::vector<Case>{{0, true}, {9, true}, {10, false}, {25, false}}) {
        analytics_.events.clear();
        levelIndex_ = c.levelIndex;
        // Keeps Drop from announcing a first cone, which would add a line start to the expected
        // names.
        hasFirstCone_ = true;
        Drop(5);
        given_.OnNext(BigInteger(5));
        const std::vector<std::string> expected =
            c.told ? std::vector<std::string>{"cones_drop", "cones_get"} : std::vector<std::string>{};
        EXPECT_EQ(analytics_.Names(), expected) << "level index " << c.levelIndex;
    }
}

TEST_F(ConesEventsTest, DropAndGetCarryTheirKeysInOrder) {
    // A line with a premium makes the status of the drop true; the reward test below has none at
    // that point and expects false.
    line_.Premium = "cones_premium_1";
    Drop(12);
    given_.OnNext(BigInteger(12));
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"cones_line_start", "cones_drop", "cones_get"}));
    const AnalyticsEventInfo& drop = analytics_.events[1];
    EXPECT_EQ(drop.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(drop),
              (std::vector<std::string>{"amount", "status", "tobrin_level", "level_value", "duration"}));
    EXPECT_EQ(*drop.Find("amount"), Value(BigInteger(12)));
    EXPECT_EQ(*drop.Find("status"), Value(true));
    EXPECT_EQ(*drop.Find("tobrin_level"), Value(4));
    EXPECT_EQ(*drop.Find("level_value"), Value(7));
    EXPECT_EQ(*drop.Find("duration"), Value(30));
    const AnalyticsEventInfo& get = analytics_.events[2];
    EXPECT_EQ(RecordingAnalytics::Keys(get), (std::vector<std::string>{"amount", "status"}));
    // The same kind of amount is a text here but a big number value in the drop event, so the two
    // checks are not interchangeable.
    EXPECT_EQ(*get.Find("amount"), Value("12"));
}

TEST_F(ConesEventsTest, TheLineStartIsToldAtActivationOnlyOnceAConeWasDropped) {
    // With no cone dropped yet the activation is silent. The first drop then reports the start
    // that was held back, followed by the drop.
    activated_.OnNext(line_);
    EXPECT_TRUE(analytics_.events.empty());
    Drop(1);
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"cones_line_start", "cones_drop"}));
    const AnalyticsEventInfo& start = analytics_.events[0];
    EXPECT_EQ(start.AnalyticsToSend, AnalyticsEventInfo::AppMetricaAndOstrel());
    EXPECT_EQ(RecordingAnalytics::Keys(start), (std::vector<std::string>{"id", "duration", "str_value"}));
    EXPECT_EQ(*start.Find("id"), Value("line_3"));
    EXPECT_EQ(*start.Find("duration"), Value(std::int64_t{600}));
    EXPECT_EQ(*start.Find("str_value"), Value("event_a"));

    analytics_.events.clear();
    // A cone has been dropped by now, so the activation reports the start itself. The drop after
    // it is not a first one and does not report the start again.
    activated_.OnNext(line_);
    Drop(1);
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"cones_line_start", "cones_drop"}));
}

TEST_F(ConesEventsTest, TheLineEndIsToldForANamedLineOnly) {
    closed_.OnNext(line_);
    // A line left at its defaults has no name, and closing it adds no event to the one for line_3.
    userdata::CurrentConesRewardLine none;
    closed_.OnNext(none);
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"cones_line_end"}));
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[0]), (std::vector<std::string>{"id", "str_value"}));
    EXPECT_EQ(*analytics_.events[0].Find("str_value"), Value("event_b"));
}

TEST_F(ConesEventsTest, RewardsAndThePremiumAreToldBeyondTheTenthLevel) {
    // Index 30 is far above the limit for drops and gets, so the two events below show that the
    // limit does not apply to rewards or the premium.
    levelIndex_ = 30;
    line_.ClaimedBase = {1, 2, 3};
    // The second and third fields become the single JSON entry of the reward, chest_wooden with
    // the text 1, and the last field becomes its index, 4.
    rewards_.OnNext({"cones", "chest_wooden", "1", 4});
    // No hard amount is known for this id, and the purchase leaves no event; the name list below
    // has a single cones_premium.
    premium_.OnNext("unknown_premium");
    line_.Premium = "cones_premium_1";
    premium_.OnNext("cones_premium_1");
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"cones_reward_get", "cones_premium"}));

    const AnalyticsEventInfo& reward = analytics_.events[0];
    EXPECT_EQ(reward.AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(reward),
              (std::vector<std::string>{"id", "status", "index", "json_str", "duration"}));
    EXPECT_EQ(*reward.Find("status"), Value(false));
    EXPECT_EQ(*reward.Find("index"), Value(4));
    EXPECT_EQ(*reward.Find("json_str"), Value(Value::Object{{"chest_wooden", Value("1")}}));
    EXPECT_EQ(*reward.Find("duration"), Value(std::int64_t{0}));

    const AnalyticsEventInfo& premium = analytics_.events[1];
    EXPECT_EQ(RecordingAnalytics::Keys(premium),
              (std::vector<std::string>{"id", "index", "json_str", "duration", "str_id"}));
    // The id is that of the current line, while the purchased premium goes under str_id.
    EXPECT_EQ(*premium.Find("id"), Value("line_3"));
    EXPECT_EQ(*premium.Find("index"), Value(3));
    // The 250 comes from the amount lookup and is sent under gem as a number, unlike the text used
    // for the chest reward.
    EXPECT_EQ(*premium.Find("json_str"), Value(Value::Object{{"gem", Value(std::int64_t{250})}}));
    EXPECT_EQ(*premium.Find("str_id"), Value("cones_premium_1"));
}

}  // namespace
}  // namespace tobrins::analytics::events
