/*
 * Tests the player's place in an event, from its two sources to the value analytics carry.
 * EventRatingService copies a rating on Initialize and on every tick: the server-based one when
 * the record has UseRealRating, otherwise a LocalRating computed from a table of rivals if it was
 * given the reads for one. LocalRating is also tested alone, against a small world whose fields
 * the tests change between calls. The current event id is static state of EventsService, so tests
 * that set it put the main id back.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/EventRatingConfig.h"
#include "events/EventRatingService.h"
#include "events/EventRatingServiceExtensions.h"
#include "events/EventsService.h"
#include "events/LocalRating.h"
#include "events/RealRatingFixture.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::events {
namespace {

using platform::log::LogLevel;

class EventRatingServiceTest : public testing::RealRatingFixture {
protected:
    EventRatingServiceTest() {
        // The event id and the rating flag are set before StartRating, and the service is created
        // last, over a rating that already has its state. With 5 crowns between rivals at 9 and 1
        // the player is second, the place the tests expect. No local reads are passed, so this
        // service has only the server's rating to show.
        EventsService::SetCurrentEventId("Event5");
        events_.EventData().UseRealRating = true;
        StartRating();
        crowns = 5;
        server::KeysAndCrowns state;
        state.LastEvent.Id = "Event5";
        state.LastEvent.StartedAt = 1;
        state.LastEvent.Scores = 5;
        state.EventRating.List = {{"p1", 9}, {"p2", 1}};
        context.KeysAndCrowns.SetValueAndForceNotify(state);
        service = std::make_unique<EventRatingService>(*rating, ticker_.AsObservable(), events_);
    }
    ~EventRatingServiceTest() override {
        // The service goes first, while the rating and ticker it was built on still exist. The id
        // is static and would otherwise leak into the next test.
        service.reset();
        EventsService::SetCurrentEventId(std::string(EventsService::MainEventId));
    }

    platform::log::ScopedLogCapture capture_;
    EventsService events_;
    platform::reactive::Subject<platform::reactive::Unit> ticker_;
    std::unique_ptr<EventRatingService> service;
};

TEST_F(EventRatingServiceTest, CopiesTheServersRatingAtStartAndEverySecond) {
    ASSERT_EQ(rating->Rating().Value(), (RatingData{RatingState::Ok, 2}));
    // The server's rating is already known, yet nothing is copied before Initialize.
    EXPECT_EQ(service->Rating().Value(), RatingData::Initial());
    service->Initialize();
    EXPECT_EQ(service->Rating().Value(), (RatingData{RatingState::Ok, 2}));

    server::KeysAndCrowns ahead = context.KeysAndCrowns.Value();
    // Without p1 and its 9 crowns the player's 5 beat p2's 1, which makes them first.
    ahead.EventRating.List = {{"p2", 1}};
    context.KeysAndCrowns.SetValueAndForceNotify(ahead);
    EXPECT_EQ(service->Rating().Value().Rating, 2) << "copied only on the tick";
    int notices = 0;
    auto counting = service->Rating().Subscribe([&notices](const RatingData&) { ++notices; });
    ticker_.OnNext({});
    ticker_.OnNext({});
    EXPECT_EQ(service->Rating().Value(), (RatingData{RatingState::Ok, 1}));
    EXPECT_EQ(notices, 2) << "the value at subscription and one change; the equal copy notifies nobody";
    EXPECT_EQ(service->Ranking().size(), 1U);
    ASSERT_TRUE(service->GetNextPlacementData({}).has_value());
    EXPECT_EQ(service->GetNextPlacementData({})->Placement, 1);
}

TEST_F(EventRatingServiceTest, ARecordWithoutTheServersRatingShowsTheLocalRatingAndLogsOnce) {
    events_.EventData().UseRealRating = false;
    EXPECT_NO_THROW(service->Initialize());
    for (int second = 0; second < 5; ++second) {
        EXPECT_NO_THROW(ticker_.OnNext({}));
    }
    EXPECT_EQ(service->Rating().Value(), RatingData::Initial());
    EXPECT_TRUE(service->Ranking().empty());
    EXPECT_FALSE(service->GetNextPlacementData({}).has_value());
    // Initialize and five ticks all meet the missing rating, but the warning is not repeated.
    EXPECT_EQ(capture_.Count(LogLevel::Warning), 1U);
    EXPECT_EQ(capture_.Count(LogLevel::Error), 0U);

    // The flag is read again on the tick, so the server's rating appears without a restart of the
    // service.
    events_.EventData().UseRealRating = true;
    ticker_.OnNext({});
    EXPECT_EQ(service->Rating().Value(), (RatingData{RatingState::Ok, 2}));
}

// A service whose rating the test sets by hand.
class PlaceTestRating final : public EventRatingService {
public:
    using EventRatingService::SetRating;
};

// Rivals at places 1 to 3 win 3, 2 and 1 crowns a minute; the crown brackets are 1, 3 and 10.
struct LocalRatingWorld {
    // The functions capture this world and read its fields at each call, so a test changes crowns,
    // minutes or table and asks the same rating again. The world must be alive for every such
    // call.
    LocalRating::Reads Reads() {
        LocalRating::Reads reads;
        reads.RatingTable = [this] { return table; };
        reads.ParseFormula = [](const std::string& formula) -> LocalRating::CrownsByMinutes {
            // The formula is just a number of crowns a minute: "3" after 10 minutes gives 30.
            // std::stoll throws on text that does not start with a number, which is how a test
            // makes a table unreadable.
            const std::int64_t perMinute = std::stoll(formula);
            return [perMinute](double minutes) {
                return platform::numeric::BigInteger(static_cast<std::int64_t>(minutes) * perMinute);
            };
        };
        reads.Brackets = [] { return std::vector<std::int32_t>{1, 3, 10}; };
        reads.PlayerCrowns = [this] { return platform::numeric::BigInteger(crowns); };
        reads.MinutesInEvent = [this] { return minutes; };
        return reads;
    }

    std::shared_ptr<config::EventRatingConfig> table = [] {
        auto made = std::make_shared<config::EventRatingConfig>();
        made->insert_or_assign(1, "3");
        made->insert_or_assign(2, "2");
        made->insert_or_assign(3, "1");
        return made;
    }();
    std::int64_t crowns = 0;
    std::int64_t minutes = 10;
};

TEST(LocalRatingTest, ThePlayerTakesThePlaceOfTheFirstRivalTheyHaveAsManyCrownsAs) {
    struct Case {
        std::int64_t Crowns;
        std::int32_t Place;
        std::int32_t Bracket;
        // The gap to the rival directly above, not to the next bracket: with 15 crowns the player
        // is third and lacks 5 to the rival at 20, though bracket 1 starts at 30. First place has
        // no gap and shows dashes.
        const char* ToAscend;
        bool Last;
    };
    // After ten minutes the rivals hold 30, 20 and 10 crowns.
    const Case cases[] = {{45, 1, 1, "--", false}, {30, 1, 1, "--", false}, {29, 2, 3, "1", false},
                          {20, 2, 3, "10", false}, {15, 3, 3, "5", false},  {10, 3, 3, "10", false},
                          {9, 4, 10, "1", true},   {0, 4, 10, "10", true}};
    LocalRatingWorld world;
    const LocalRating rating(world.Reads());
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.Crowns);
        world.crowns = entry.Crowns;
        EXPECT_EQ(rating.Rating(), (RatingData{RatingState::Ok, entry.Place}));
        const std::optional<EventPlacementData> placement = rating.Placement();
        ASSERT_TRUE(placement.has_value());
        // The placement reports the smallest bracket that holds the place: 2 and 3 give 3, and 4
        // gives 10.
        EXPECT_EQ(placement->Placement, entry.Bracket);
        EXPECT_EQ(placement->NeededCrownsToAscend, entry.ToAscend);
        EXPECT_EQ(placement->IsLastInRating, entry.Last);
        EXPECT_TRUE(placement->IsRatingReady);
    }
    // The rivals' crowns grow with the player's time in the event.
    world.crowns = 25;
    world.minutes = 5;
    // At five minutes the rivals hold 15, 10 and 5, so 25 crowns lead; at ten minutes they would
    // be second to 30.
    EXPECT_EQ(rating.Rating().Rating, 1);
}

TEST(LocalRatingTest, WithoutAReadableTableThereIsNoPlaceAndOneErrorLine) {
    platform::log::ScopedLogCapture logs;
    LocalRatingWorld world;
    world.crowns = 12;
    world.table = nullptr;
    const LocalRating rating(world.Reads());
    EXPECT_EQ(rating.Rating(), RatingData::Initial());
    EXPECT_FALSE(rating.Placement().has_value());
    // A missing table is quiet, unlike one with a formula that cannot be parsed.
    EXPECT_EQ(logs.Count(LogLevel::Error), 0U);

    world.table = std::make_shared<config::EventRatingConfig>();
    world.table->insert_or_assign(1, "not a number");
    EXPECT_EQ(rating.Rating(), RatingData::Initial());
    EXPECT_EQ(rating.Rating(), RatingData::Initial());
    // Two failed calls, one line: the error is not logged again for the same table.
    EXPECT_EQ(logs.Count(LogLevel::Error), 1U);

    // Nobody to compete with: the player is first.
    world.table = std::make_shared<config::EventRatingConfig>();
    EXPECT_EQ(rating.Rating(), (RatingData{RatingState::Ok, 1}));
}

// A record without the server's rating takes the rating of this device while an event is entered,
// in the event's scene and in the main game where its end is claimed.
TEST_F(EventRatingServiceTest, ARecordWithoutTheServersRatingTakesTheLocalRatingWhileInAnEvent) {
    LocalRatingWorld world;
    // 25 crowns lie between rivals at 30 and 20: place 2, bracket 3.
    world.crowns = 25;
    service = std::make_unique<EventRatingService>(*rating, ticker_.AsObservable(), events_, world.Reads());
    events_.EventData().UseRealRating = false;
    events_.EventData().EventId = "Event5";
    service->Initialize();
    EXPECT_EQ(service->Rating().Value(), (RatingData{RatingState::Ok, 2}));
    ASSERT_TRUE(service->GetNextPlacementData({}).has_value());
    EXPECT_EQ(service->GetNextPlacementData({})->Placement, 3);
    EXPECT_TRUE(service->Ranking().empty());

    world.crowns = 31;
    ticker_.OnNext({});
    EXPECT_EQ(service->Rating().Value(), (RatingData{RatingState::Ok, 1}));
    // Only the current id changes here; the record still names Event5, and that is what keeps the
    // local place.
    EventsService::SetCurrentEventId(std::string(EventsService::MainEventId));
    ticker_.OnNext({});
    EXPECT_EQ(service->Rating().Value(), (RatingData{RatingState::Ok, 1}));
    EXPECT_EQ(capture_.Count(LogLevel::Warning), 0U);

    // After the claim the record is in no event: no place.
    events_.EventData().EventId = std::string(EventsService::MainEventId);
    ticker_.OnNext({});
    EXPECT_EQ(service->Rating().Value(), RatingData::Initial());
}

TEST(EventRatingServiceExtensionsTest, ThePlaceAnalyticsCarryDependsOnTheModeAndTheState) {
    struct Case {
        const char* name;
        bool mainMode;
        RatingData rating;
        std::optional<std::string> place;
        std::optional<std::string> ifOk;
        std::string direct;
    };
    // ToAnalyticsPlace needs both an event and the state Ok, the IfRatingOk form only the state,
    // and the direct form neither, so it passes on the 10 of a rating that is not ready.
    const Case cases[] = {
        {"event, ok", false, {RatingState::Ok, 3}, "3", "3", "3"},
        {"main game, ok", true, {RatingState::Ok, 3}, std::nullopt, "3", "3"},
        {"event, not ready", false, {RatingState::NotReady, 10}, std::nullopt, std::nullopt, "10"},
        {"event, no internet", false, {RatingState::NoInternet, 0}, std::nullopt, std::nullopt, "0"},
    };
    for (const Case& c : cases) {
        EventsService::SetCurrentEventId(c.mainMode ? std::string(EventsService::MainEventId) : "Event5");
        PlaceTestRating service;
        service.SetRating(c.rating);
        EXPECT_EQ(EventRatingServiceExtensions::ToAnalyticsPlace(service), c.place) << c.name;
        EXPECT_EQ(EventRatingServiceExtensions::ToAnalyticsPlaceIfRatingOk(service), c.ifOk) << c.name;
        EXPECT_EQ(EventRatingServiceExtensions::ToAnalyticsPlaceDirect(service), c.direct) << c.name;
    }
    EventsService::SetCurrentEventId(std::string(EventsService::MainEventId));
}

TEST(RatingDataTest, ReadsAsItsRecord) {
    EXPECT_EQ((RatingData{RatingState::NotReady, 10}).ToString(),
              "RatingData { State = NotReady, Rating = 10 }");
}

}  // namespace
}  // namespace tobrins::events
