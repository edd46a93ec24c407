/*
 * Drives the day counter of active promotions with a hand-set clock and hand-fired ticks, then
 * checks which day events come out and which next-update mark is saved. The fixture feeds
 * activations and seconds through two subjects, keeps the promotions record in memory and collects
 * the events in one list. The clock source is global, so the fixture installs it before the
 * handler starts and clears it after the handler is disposed.
 */
#include "promotions/PromotionDaysEventHandler.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::promotions {
namespace {

using platform::reactive::Subject;
using platform::reactive::Unit;
using Events = std::vector<DaysElapsedEvent>;

constexpr std::int64_t OneDay = PromotionDaysEventHandler::SecondsPerDay;
// Some day at 10:00.
constexpr std::int64_t StartAt = 19'000 * OneDay + 10 * 3600;

class PromotionDaysEventHandlerTest : public ::testing::Test {
protected:
    PromotionDaysEventHandlerTest() {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        // Subscribing before Initialize also catches an event raised during start-up.
        handler_.DaysElapsed().Subscribe([this](const DaysElapsedEvent& event) { events_.push_back(event); });
        handler_.Initialize();
    }
    ~PromotionDaysEventHandlerTest() override {
        handler_.Dispose();
        common::ServerTime::SetCurrentUtcSource({});
    }

    void AddActive(const std::string& id, std::int64_t start, std::int64_t nextUpdate = 0) {
        ActivePromotionData entry;
        entry.Id = id;
        entry.StartPromotionTimestamp = start;
        entry.DaysElapsedNextUpdateTimestamp = nextUpdate;
        promotions_.ReadWrite().AllActiveStandardPromotions.insert_or_assign(id, entry);
    }
    // The clock moves before the tick fires, so the handler sees the new time. Clearing the list
    // first makes the result hold just this tick's events.
    Events TickAt(std::int64_t when) {
        now_ = when;
        events_.clear();
        second_.OnNext();
        return events_;
    }
    std::int64_t NextUpdate(const std::string& id) const {
        return promotions_.ReadOnly().AllActiveStandardPromotions().at(id).DaysElapsedNextUpdateTimestamp;
    }

    std::int64_t now_ = StartAt;
    userdata::DetachedUserDataProxy<PromotionsData> promotions_;
    Subject<std::pair<std::string, std::string>> activated_;
    Subject<Unit> second_;
    PromotionDaysEventHandler handler_{activated_, second_, promotions_};
    Events events_;
};

TEST_F(PromotionDaysEventHandlerTest, CountsWholeDaysFromTheStartAndSkipsDaysMissedWhileAway) {
    AddActive("promo", StartAt);
    activated_.OnNext({"promo", "content"});
    EXPECT_EQ(events_, (Events{{"promo", 0}}));
    EXPECT_EQ(NextUpdate("promo"), StartAt + OneDay);

    EXPECT_EQ(TickAt(StartAt + OneDay - 1), Events{});
    EXPECT_EQ(TickAt(StartAt + OneDay), (Events{{"promo", 1}}));
    EXPECT_EQ(TickAt(StartAt + OneDay + 1), Events{});
    // The game was closed for three days: the day reached is told once, the missed ones never.
    EXPECT_EQ(TickAt(StartAt + 4 * OneDay + 5), (Events{{"promo", 4}}));
    EXPECT_EQ(TickAt(StartAt + 4 * OneDay + 6), Events{});
    // The mark is counted from the start, not from the late tick: day 4 plus one gives start + 5
    // days, without the 5 seconds of delay.
    EXPECT_EQ(NextUpdate("promo"), StartAt + 5 * OneDay);
}

TEST_F(PromotionDaysEventHandlerTest, AnEntrySavedWithoutAMarkTellsItsDayAtTheFirstTick) {
    // Two days and one hour old: whole days give 2, and the next mark is start + 3 days, 23 hours
    // from now. The fresh entry has its mark still ahead and the special one sits in another
    // table, so neither adds an event.
    AddActive("old", StartAt - 2 * OneDay - 3600);
    AddActive("fresh", StartAt - 60, StartAt - 60 + OneDay);
    promotions_.ReadWrite().ActiveSpecialPromotions.insert_or_assign("special", ActiveSpecialPromotionData{});
    EXPECT_EQ(TickAt(StartAt), (Events{{"old", 2}}));
    EXPECT_EQ(NextUpdate("old"), StartAt - 2 * OneDay - 3600 + 3 * OneDay);
}

TEST_F(PromotionDaysEventHandlerTest, EntriesThatCannotBeCountedAreLoggedAndLeftAlone) {
    platform::log::ScopedLogCapture log;
    activated_.OnNext({"missing", "content"});
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(
        log.Contains("missing was activated without an active entry", platform::log::LogLevel::Warning));

    // A start after now (the clock was set back) or no start at all.
    AddActive("future", StartAt + OneDay);
    AddActive("unstarted", 0);
    EXPECT_EQ(TickAt(StartAt), Events{});
    EXPECT_EQ(TickAt(StartAt + 1), Events{});
    // One warning belongs to the missing entry, so two ticks over two bad entries add two more,
    // not four.
    EXPECT_EQ(log.Count(platform::log::LogLevel::Warning), 3U);
    EXPECT_EQ(NextUpdate("future"), 0);
}

}  // namespace
}  // namespace tobrins::promotions
