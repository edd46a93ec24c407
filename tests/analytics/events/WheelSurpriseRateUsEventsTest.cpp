/*
 * Checks the events sent for wheel spins, surprise boxes and the rate-us prompt. Each group
 * subscribes in Initialize to subjects owned by the test or its fixture; the test pushes values
 * through them and compares the recorded names, keys, values and targets. The wheel and rate-us
 * tests run through tables of cases and expect exactly one event per case, in the same order. The
 * surprise tests also check that reward lists travel as structured JSON.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "analytics/events/RateUsEvents.h"
#include "analytics/events/SurpriseEvents.h"
#include "analytics/events/WheelEvent.h"
#include "platform/json/Json.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using balance::WheelSpinSource;
using meta::rateus::RateUsAction;
using platform::json::Value;
using platform::numeric::BigInteger;
using test_support::RecordingAnalytics;

TEST(WheelEventTest, EachSpinIsToldWithItsSourceSlotAndTheSpinsLeft) {
    struct Case {
        WheelSpinSource source;
        std::int32_t slotIndex;
        std::int32_t freeLeft;
        std::int32_t adsLeft;
        std::int64_t id;
        std::int64_t awardType;
        std::int64_t wheelNumber;
    };
    // The last three columns are the expected values. The id is 1 for Free, 2 for Ads and -1 for
    // anything else, even a number outside the enum. award_type is the slot index plus one, so
    // slot 3 gives 4 and slot 0 gives 1. wheel_number is the sum of the spins left: 1 free + 4 for
    // ads = 5.
    const std::vector<Case> cases{
        {WheelSpinSource::Free, 3, 0, 2, 1, 4, 2},
        // The config's first slot.
        {WheelSpinSource::Ads, 0, 1, 4, 2, 1, 5},
        {WheelSpinSource::Undefined, 5, 0, 0, -1, 6, 0},
        {static_cast<WheelSpinSource>(7), 1, 0, 1, -1, 2, 1},
    };
    RecordingAnalytics analytics;
    platform::reactive::Subject<std::pair<WheelSpinSource, config::WheelSlot>> rewarded;
    std::int32_t freeLeft = 0;
    std::int32_t adsLeft = 0;
    WheelEventSources sources;
    sources.Rewarded = rewarded;
    // Both counts are captured by reference and so read at call time. The loop below sets them
    // before each OnNext, because the event takes its sum from the values current at that moment.
    sources.FreeCount = [&] { return freeLeft; };
    sources.AdsCount = [&] { return adsLeft; };
    WheelEvent events(analytics, std::move(sources));
    events.Initialize();
    for (const Case& c : cases) {
        freeLeft = c.freeLeft;
        adsLeft = c.adsLeft;
        config::WheelSlot slot;
        slot.Index = c.slotIndex;
        rewarded.OnNext({c.source, slot});
    }
    ASSERT_EQ(analytics.events.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const AnalyticsEventInfo& event = analytics.events[i];
        EXPECT_EQ(event.Name, "wheel_award");
        EXPECT_EQ(event.AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
        EXPECT_EQ(RecordingAnalytics::Keys(event),
                  (std::vector<std::string>{"id", "award_type", "wheel_number"}));
        EXPECT_EQ(*event.Find("id"), Value(cases[i].id));
        EXPECT_EQ(*event.Find("award_type"), Value(cases[i].awardType));
        EXPECT_EQ(*event.Find("wheel_number"), Value(cases[i].wheelNumber));
    }

    events.Dispose();
    // Dispose must have ended the subscription, so this spin may not add to the recorded events.
    rewarded.OnNext({WheelSpinSource::Free, config::WheelSlot{}});
    EXPECT_EQ(analytics.events.size(), cases.size());
}

config::SurpriseRewardData SurpriseReward(config::UniversalRewardType type, std::int64_t value,
                                          std::string id = "") {
    config::SurpriseRewardData reward;
    reward.Type = type;
    reward.Value = BigInteger(value);
    reward.Id = std::move(id);
    return reward;
}

class SurpriseEventsTest : public ::testing::Test {
protected:
    SurpriseEventsTest() {
        SurpriseEventsSources sources;
        sources.Opened = opened_;
        sources.Completed = completed_;
        // The group refers to the recorder and listens to the subjects, all declared before
        // events_, so it is destroyed before them.
        events_ = std::make_unique<SurpriseEvents>(analytics_, std::move(sources));
        events_->Initialize();
    }

    static meta::surprise::SurpriseOpenContext Opening(std::optional<meta::SurpriseOpeningType> type,
                                                       std::int64_t price) {
        meta::surprise::SurpriseOpenContext context;
        // The numbers differ so that mixed-up fields would show: index is expected to be 2, value
        // 40 and id 5. The level 7 has no key in surprise_open.
        context.Info.OpeningIndex = 2;
        context.Info.Level = 7;
        context.Info.RewardIndex = 5;
        context.Info.TotalPoints = 40;
        // Without a type OpeningData stays unset, which is a different case from a type of
        // Undefined with a price of 0.
        if (type) {
            context.Info.OpeningData = meta::SurpriseOpeningData{*type, BigInteger(price)};
        }
        context.RewardIndexes = {5};
        context.RewardsGiven = {SurpriseReward(config::UniversalRewardType::Gem, 25)};
        return context;
    }

    RecordingAnalytics analytics_;
    platform::reactive::Subject<meta::surprise::SurpriseOpenContext> opened_;
    platform::reactive::Subject<meta::surprise::SurpriseCompleteData> completed_;
    std::unique_ptr<SurpriseEvents> events_;
};

TEST_F(SurpriseEventsTest, EachBoxIsToldWithHowItWasPaid) {
    struct Case {
        std::optional<meta::SurpriseOpeningType> type;
        std::int64_t price;
        std::int64_t code;
        Value amount;
    };
    // The code column is the reported type: Free 1, Ads 2, Gems 3, and -1 when the type is
    // undefined or missing. The amount tells those last two apart: Undefined still has its price
    // of 0, while a box without opening data sends a null value.
    const std::vector<Case> cases{
        {meta::SurpriseOpeningType::Gems, 120, 3, Value(BigInteger(120))},
        {meta::SurpriseOpeningType::Free, 0, 1, Value(BigInteger(0))},
        {meta::SurpriseOpeningType::Ads, 0, 2, Value(BigInteger(0))},
        {meta::SurpriseOpeningType::Undefined, 0, -1, Value(BigInteger(0))},
        // A box told without its price.
        {std::nullopt, 0, -1, Value()},
    };
    for (const Case& c : cases) {
        opened_.OnNext(Opening(c.type, c.price));
    }
    ASSERT_EQ(analytics_.events.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const AnalyticsEventInfo& event = analytics_.events[i];
        EXPECT_EQ(event.Name, "surprise_open");
        EXPECT_EQ(event.AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
        EXPECT_EQ(RecordingAnalytics::Keys(event),
                  (std::vector<std::string>{"index", "type", "amount", "id", "json_str", "value"}));
        EXPECT_EQ(*event.Find("index"), Value(2));
        EXPECT_EQ(*event.Find("type"), Value(cases[i].code));
        EXPECT_EQ(*event.Find("amount"), cases[i].amount);
        EXPECT_EQ(*event.Find("id"), Value(5));
        EXPECT_EQ(*event.Find("value"), Value(40));
    }
}

TEST_F(SurpriseEventsTest, TheRewardListsGoAsListsOfRewardRecords) {
    opened_.OnNext(Opening(meta::SurpriseOpeningType::Free, 0));
    meta::surprise::SurpriseCompleteData complete;
    complete.OpeningCount = 3;
    complete.Level = 12;
    complete.Rewards = {SurpriseReward(config::UniversalRewardType::Gem, 25),
                        SurpriseReward(config::UniversalRewardType::Chest, 1, "chest_silver"),
                        SurpriseReward(config::UniversalRewardType::Elixir, 900)};
    completed_.OnNext(complete);
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"surprise_open", "surprise_get"}));

    const Value& opened = *analytics_.events[0].Find("json_str");
    ASSERT_TRUE(opened.IsArray());
    EXPECT_EQ(opened, platform::json::ToDom(std::vector<config::SurpriseRewardData>{
                          SurpriseReward(config::UniversalRewardType::Gem, 25)}));

    const AnalyticsEventInfo& get = analytics_.events[1];
    EXPECT_EQ(get.AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    // OpeningCount has no key in this event; only the rewards and the level are sent.
    EXPECT_EQ(RecordingAnalytics::Keys(get), (std::vector<std::string>{"json_str", "level_value"}));
    EXPECT_EQ(*get.Find("level_value"), Value(12));
    const Value& list = *get.Find("json_str");
    ASSERT_TRUE(list.IsArray());
    ASSERT_EQ(list.Items().size(), 3U);
    // Each record keeps its fields, the chest its id.
    EXPECT_EQ(platform::json::FromDom<std::vector<config::SurpriseRewardData>>(list), complete.Rewards);
}

TEST(RateUsEventsTest, EachStepIsToldToItsBackEnds) {
    RecordingAnalytics analytics;
    platform::reactive::Subject<RateUsAction> actions;
    RateUsEvents events(analytics, actions);
    events.Initialize();
    struct Case {
        RateUsAction action;
        const char* name;
        AnalyticsTargets targets;
    };
    // Like and Dislike, the user's answers, go to all targets, while Show and Closed leave out
    // AppMetrica. Show occurs twice because a repeated action has to be told each time.
    const std::vector<Case> cases{
        {RateUsAction::Show, "rateus_show", AnalyticsEventInfo::NonAppMetricaAnalytics()},
        {RateUsAction::Like, "rateus_like", AnalyticsEventInfo::AllAnalytics()},
        {RateUsAction::Show, "rateus_show", AnalyticsEventInfo::NonAppMetricaAnalytics()},
        {RateUsAction::Dislike, "rateus_dislike", AnalyticsEventInfo::AllAnalytics()},
        {RateUsAction::Closed, "rateus_closed", AnalyticsEventInfo::NonAppMetricaAnalytics()},
    };
    for (const Case& c : cases) {
        actions.OnNext(c.action);
    }
    // A value the prompt does not have is logged and not told.
    actions.OnNext(static_cast<RateUsAction>(9));
    // The table has five rows and six actions were pushed, so equal sizes show that the unknown
    // one added no event.
    ASSERT_EQ(analytics.events.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(analytics.events[i].Name, cases[i].name);
        EXPECT_EQ(analytics.events[i].AnalyticsToSend, cases[i].targets);
        // The step is told by the event name alone; no event of this group carries parameters.
        EXPECT_TRUE(analytics.events[i].Parameters.empty());
    }
}

}  // namespace
}  // namespace tobrins::analytics::events
