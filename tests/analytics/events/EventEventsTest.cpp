/*
 * Tests the analytics of timed events: crown milestones, collected keys, the final award, and
 * opening and closing an event. Stimuli arrive by two routes, through subjects and through objects
 * removed from a real field. The remaining context, such as totals, visits and ranking, is read
 * from fixture members through lambdas, so a test must set it before it triggers the event. The
 * milestone rule is tested first as a static function and then through collected crowns.
 */
#include "analytics/events/EventEvents.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "field/Crown.h"
#include "field/Field.h"
#include "field/Key.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using platform::numeric::BigInteger;
using test_support::RecordingAnalytics;

// Up to 4999 a milestone counts once the total is above it: 100 still gives 0, while 101 gives
// 100. From 5000 on, reaching the step is enough: 5000 gives 5000, and 17000 is rounded down to
// 15000. A total of zero has no milestone at all, which differs from the milestone 0 given for 1.
TEST(EventEventsThresholdTest, CrownMilestonesFollowTheTableThenEvery5000) {
    struct Case {
        std::int64_t current;
        std::optional<std::int64_t> threshold;
    };
    const std::vector<Case> cases{{0, std::nullopt}, {1, 0},       {100, 0},       {101, 100},
                                  {105, 100},        {499, 400},   {1600, 1500},   {4999, 4000},
                                  {5000, 5000},      {9999, 5000}, {10000, 10000}, {17000, 15000}};
    for (const Case& c : cases) {
        const auto threshold = EventEvents::GetCrownsEventThreshold(BigInteger(c.current));
        // Stops the test on a mismatch, so the expected value below is not dereferenced when it is
        // empty.
        ASSERT_EQ(threshold.has_value(), c.threshold.has_value()) << c.current;
        if (threshold) {
            EXPECT_EQ(*threshold, BigInteger(*c.threshold)) << c.current;
        }
    }
}

// The end of the candy event: four key stages, 30 compasses, tobrins up to level 12.
EventRewardsGiven CandyAward() {
    // EndedKeys and EndedCrowns are left as they are by default, so a test that needs the counts
    // from the end of the event sets them itself.
    EventRewardsGiven award;
    award.EventId = "candy_1";
    award.Type = common::EventType::Candy;
    award.Visits = 2;
    award.KeyRewardStages = 4;
    award.CompassesTotal = BigInteger(30);
    award.MaxWorkerLevel = 12;
    return award;
}

class EventEventsTest : public ::testing::Test {
protected:
    // Wires every source before Initialize. Values that tests vary are read through this on each
    // call, while the others are constants chosen to be recognisable in the expected events.
    EventEventsTest() {
        EventEventsSources sources;
        sources.AfterEventReload = reloads_;
        sources.RewardsGiven = rewards_;
        sources.ChestCrowns = chestCrowns_;
        sources.IsLevelLoaded = [this] { return levelLoaded_; };
        sources.MainEventId = [] { return std::string("Main"); };
        sources.AvailableEventId = [this] { return eventId_; };
        sources.AvailableEventType = [] { return common::EventType::Candy; };
        sources.Visits = [this] { return visits_; };
        sources.StartCoolness = [this] { return coolness_; };
        sources.EventLevel = [] { return 4; };
        sources.PlayerLevel = [] { return 2; };
        sources.EventDurationMinutes = [] { return std::int64_t{17}; };
        sources.ComplexityId = [] { return std::string(); };
        sources.RotationId = [](common::EventType) { return std::optional<std::string>("rotation-3"); };
        sources.VariantName = [] { return std::optional<std::string>(); };
        // These two places are null values while PlaceDirect answers "7", so an award showing "7"
        // can have come from the direct source alone.
        sources.Place = [] { return platform::json::Value(); };
        sources.PlaceIfRatingOk = [] { return platform::json::Value(); };
        sources.PlaceDirect = [] { return std::string("7"); };
        sources.Ranking = [this] { return ranking_; };
        sources.Crowns = [this] { return crowns_; };
        sources.PreviousCrowns = [this] { return previousCrowns_; };
        sources.Keys = [] { return BigInteger(3); };
        sources.LegendaryItems = [] {
            return std::map<std::string, std::int32_t>{{"GeneratorSpeedItem", 1}};
        };
        events_ = std::make_unique<EventEvents>(analytics_, field_, std::move(sources));
        events_->Initialize();
    }

    // Plays the collection of one crown: places it on the field, sets the totals before and after,
    // then removes it, which is what triggers the event. The totals have to be set before the
    // removal, because they are read while it is handled. The ASSERT leaves just this helper, not
    // the calling test.
    void Collect(std::int64_t from, std::int64_t to, field::ResourceSource source) {
        auto crown = std::make_shared<field::Crown>();
        crown->SetSource(source);
        crown->SetGridPosition({4, 4});
        crown->SetCells({{4, 4}});
        ASSERT_TRUE(field_.AddToField(crown));
        previousCrowns_ = from;
        crowns_ = to;
        field_.RemoveFromField(crown, 0);
    }

    RecordingAnalytics analytics_;
    field::Field field_;
    platform::reactive::Subject<EventReloadInfo> reloads_;
    platform::reactive::Subject<EventRewardsGiven> rewards_;
    platform::reactive::Subject<BigInteger> chestCrowns_;
    bool levelLoaded_ = true;
    std::string eventId_ = "candy_1";
    std::int32_t visits_ = 2;
    std::int32_t coolness_ = 5;
    // Empty stands for a server that has not answered yet, which is different from an answer with
    // no players.
    std::optional<std::map<std::string, std::int32_t>> ranking_;
    BigInteger crowns_ = 0;
    BigInteger previousCrowns_ = 0;
    // Declared last, so it is destroyed before the field and subjects it was built with.
    std::unique_ptr<EventEvents> events_;
};

TEST_F(EventEventsTest, ACollectedCrownSendsTheMilestoneItPassed) {
    struct Case {
        std::int64_t from;
        std::int64_t to;
        std::optional<std::int64_t> amount;
    };
    // The milestone of the new total is sent if the old total was below it. From 95 to 105 the
    // milestone is 100 and 95 is below, so 100 is sent. From 99 to 100 the milestone is still 0,
    // and from 100 to 101 it is 100, which the old total already equals, so neither sends. From
    // 150 to 1600 several are passed but just the highest, 1500, is told.
    const std::vector<Case> cases{{95, 105, 100},       {99, 100, std::nullopt}, {100, 101, std::nullopt},
                                  {150, 1600, 1500},    {4990, 5000, 5000},      {5000, 9999, std::nullopt},
                                  {9990, 10000, 10000}, {12000, 17000, 15000}};
    for (const Case& c : cases) {
        // Each case starts from an empty record, so the name check sees one event at most and
        // index 0 belongs to the current case.
        analytics_.events.clear();
        Collect(c.from, c.to, field::ResourceSource::Rock);
        if (!c.amount) {
            EXPECT_TRUE(analytics_.events.empty()) << c.from << " to " << c.to;
            continue;
        }
        ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"crowns_get"})) << c.from << " to " << c.to;
        EXPECT_EQ(*analytics_.events[0].Find("amount"), platform::json::Value(BigInteger(*c.amount)));
        // The type tells where the crown came from: 1 for Rock here, and further down 2 for
        // ResourceInRock and 3 for chests.
        EXPECT_EQ(*analytics_.events[0].Find("type"), platform::json::Value(1));
    }
    analytics_.events.clear();
    Collect(95, 105, field::ResourceSource::ResourceInRock);
    levelLoaded_ = false;
    Collect(195, 205, field::ResourceSource::Rock);  // no level loaded: nothing
    levelLoaded_ = true;
    // Chest crowns arrive on a subject without touching the field, so the totals are set by hand
    // instead of through Collect.
    previousCrowns_ = 295;
    crowns_ = 305;
    chestCrowns_.OnNext(BigInteger(10));
    // The totals still stand at 295 and 305, so the zero count is the sole difference from the
    // message before, and it must send nothing.
    chestCrowns_.OnNext(BigInteger(0));
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"crowns_get", "crowns_get"}));
    EXPECT_EQ(*analytics_.events[0].Find("type"), platform::json::Value(2));
    EXPECT_EQ(*analytics_.events[1].Find("type"), platform::json::Value(3));
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[1]),
              (std::vector<std::string>{"id", "type", "amount", "segment", "place", "level", "crown_current",
                                        "key_current", "version"}));
    // The id joins the event's id and the visit count with a hash sign, here candy_1 and 2.
    EXPECT_EQ(*analytics_.events[1].Find("id"), platform::json::Value("candy_1#2"));
}

TEST_F(EventEventsTest, TheAwardCarriesAnEmptyRankingWhileTheServerHasNotAnswered) {
    // ranking_ is still empty here, and the event must then carry an empty JSON object and not
    // null or a missing key. The second award is sent after one player has been filled in.
    rewards_.OnNext(CandyAward());
    ranking_ = std::map<std::string, std::int32_t>{{"player", 900}};
    rewards_.OnNext(CandyAward());
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"event_award", "event_award"}));
    const AnalyticsEventInfo& award = analytics_.events[0];
    EXPECT_TRUE(award.Find("ranking")->IsObject());
    EXPECT_TRUE(award.Find("ranking")->Members().empty());
    EXPECT_EQ(analytics_.events[1].Find("ranking")->Members().size(), 1u);
    EXPECT_EQ(*award.Find("place"), platform::json::Value("7")) << "the place whatever the rating's state";
    EXPECT_EQ(*award.Find("level"), platform::json::Value(5));
    EXPECT_EQ(*award.Find("difficulty_id"), platform::json::Value(""));
}

TEST_F(EventEventsTest, TheAwardTellsTheCountsTheEventEndedWithWhenTheClaimSpentThemFirst) {
    crowns_ = 0;
    // This award brings its own final counts, 9 keys and 450 crowns, which take precedence over
    // the live sources. The second award has none and falls back to them, giving 3 keys and 0
    // crowns.
    EventRewardsGiven spent = CandyAward();
    spent.EndedKeys = BigInteger(9);
    spent.EndedCrowns = BigInteger(450);
    rewards_.OnNext(spent);
    rewards_.OnNext(CandyAward());
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"event_award", "event_award"}));
    EXPECT_EQ(*analytics_.events[0].Find("key_current"), platform::json::Value(BigInteger(9)));
    EXPECT_EQ(*analytics_.events[0].Find("crown_current"), platform::json::Value(BigInteger(450)));
    EXPECT_EQ(*analytics_.events[1].Find("key_current"), platform::json::Value(BigInteger(3)));
    EXPECT_EQ(*analytics_.events[1].Find("crown_current"), platform::json::Value(BigInteger(0)));
}

TEST_F(EventEventsTest, LeavingTheEventTellsTheIdAndSegmentOfItsOpening) {
    reloads_.OnNext(EventReloadInfo{"Main", common::EventType::Main, "candy_1", common::EventType::Candy});
    // Both values change while the event is open. The closing event must still report visit 2 and
    // segment 5, so they have to be remembered from the opening and not read again on leaving.
    visits_ = 3;
    coolness_ = 9;
    reloads_.OnNext(EventReloadInfo{"candy_1", common::EventType::Candy, "Main", common::EventType::Main});
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"event_open", "event_close"}));
    EXPECT_EQ(analytics_.events[0].AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    EXPECT_EQ(analytics_.events[1].AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
    EXPECT_EQ(*analytics_.events[1].Find("id"), platform::json::Value("candy_1#2"));
    EXPECT_EQ(*analytics_.events[1].Find("segment"), platform::json::Value(5));
    // The legendary cards belong to the opening event alone; on closing the key is absent, not
    // empty.
    EXPECT_NE(analytics_.events[0].Find("legendary_cards"), nullptr);
    EXPECT_EQ(analytics_.events[1].Find("legendary_cards"), nullptr);
}

TEST_F(EventEventsTest, ACollectedKeyTellsItsReadableAmount) {
    auto key = std::make_shared<field::Key>();
    key->SetValue(BigInteger(2));
    key->SetGridPosition({4, 4});
    key->SetCells({{4, 4}});
    // The key has to be on the field first, since it is its removal that reports the collection.
    ASSERT_TRUE(field_.AddToField(key));
    field_.RemoveFromField(key, 0);
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"key_get"}));
    // The amount is expected as text, unlike the crown milestones, which are sent as big integers.
    EXPECT_EQ(*analytics_.events[0].Find("amount"), platform::json::Value("2"));
}

}  // namespace
}  // namespace tobrins::analytics::events
