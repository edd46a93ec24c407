#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "events/EventRatingService.h"
#include "events/EventRatingServiceExtensions.h"
#include "events/EventsService.h"
#include "events/RealRatingFixture.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::events {
namespace {

using platform::log::LogLevel;

class EventRatingServiceTest : public testing::RealRatingFixture {
protected:
    EventRatingServiceTest() {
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
    EXPECT_EQ(service->Rating().Value(), RatingData::Initial());
    service->Initialize();
    EXPECT_EQ(service->Rating().Value(), (RatingData{RatingState::Ok, 2}));

    server::KeysAndCrowns ahead = context.KeysAndCrowns.Value();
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
    EXPECT_EQ(capture_.Count(LogLevel::Warning), 1U);
    EXPECT_EQ(capture_.Count(LogLevel::Error), 0U);

    events_.EventData().UseRealRating = true;
    ticker_.OnNext({});
    EXPECT_EQ(service->Rating().Value(), (RatingData{RatingState::Ok, 2}));
}

// A service whose rating the test sets by hand.
class PlaceTestRating final : public EventRatingService {
public:
    using EventRatingService::SetRating;
};

TEST(EventRatingServiceExtensionsTest, ThePlaceAnalyticsCarryDependsOnTheModeAndTheState) {
    struct Case {
        const char* name;
        bool mainMode;
        RatingData rating;
        std::optional<std::string> place;
        std::optional<std::string> ifOk;
        std::string direct;
    };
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
