/*
 * Checks how the gaps between configured events are built and looked up: a gap runs from one
 * event's end to the start of the next event in the config. The fixture owns the clock, the event
 * state and the config, and the generators read them through lambdas, so a test can change a value
 * between calls. Each test adds its events before Initialize, then queries by moment or by event
 * id.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "config/EventsConfig.h"
#include "events/EventState.h"
#include "meta/cones/EventsTimerForConesGenerator.h"

namespace tobrins::meta::cones {
namespace {

using events::EventState;

class EventsTimerForConesGeneratorTest : public ::testing::Test {
protected:
    EventsTimerForConesGeneratorTest() {
        // The source captures this fixture, so the destructor puts an empty one back before the
        // clock field is gone.
        common::ServerTime::SetCurrentUtcSource([this] { return now; });
    }
    ~EventsTimerForConesGeneratorTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    void Add(const std::string& id, std::int64_t start, std::int64_t end) {
        config::EventConfig event;
        event.Id = id;
        event.StartDate = start;
        event.EndDate = end;
        events.insert_or_assign(id, event);
    }

    std::int64_t now = 1000;
    EventState state = EventState::ComingSoon;
    config::EventsConfig events;
};

TEST_F(EventsTimerForConesGeneratorTest, GapsFollowTheConfigOrderAndContainTheirOpeningMoment) {
    // Not in date order: the config's order makes the gaps. "late" and "early" overlap.
    Add("e1", 100, 200);
    Add("e2", 300, 400);
    Add("late", 900, 1000);
    Add("early", 350, 380);
    Add("last", 2000, 3000);
    EventsTimerForConesGenerator generator({[this] { return &events; }, [this] { return state; }});
    generator.Initialize();
    // Five events give four gaps, since the last has no successor: e1 200 to 300, e2 400 to 900,
    // late 1000 to 350, early 380 to 2000.
    ASSERT_EQ(generator.Timers().Gaps().size(), 4u);
    EXPECT_EQ(generator.Timers().Gaps().at("e1"), (userdata::EventTimer{"e1", "e2", 200, 300}));
    EXPECT_FALSE(generator.Timers().Gaps().contains("last"));

    struct Case {
        std::int64_t time;
        const char* eventId;
    };
    // A gap includes its start and excludes its end, so 200 belongs to e1 and 300 to no gap.
    for (const Case& c :
         {Case{199, ""}, Case{200, "e1"}, Case{299, "e1"}, Case{300, ""}, Case{400, "e2"},
          Case{899, "e2"},      // inside "e2"'s gap, which was built before "early"'s
          Case{1000, "early"},  // "late" ends after "early" starts: its gap runs backwards and holds nothing
          Case{1500, "early"}}) {
        // A failed lookup has to clear the output, and a leftover "stale" would reveal that it did
        // not.
        std::string eventId = "stale";
        EXPECT_EQ(generator.TryGetEventIdForConesByTime(c.time, eventId), *c.eventId != '\0') << c.time;
        EXPECT_EQ(eventId, c.eventId) << c.time;
    }
}

TEST_F(EventsTimerForConesGeneratorTest, TheDefaultGapIsFortyEightHoursFromConstructionAndNeverSearched) {
    Add("only", 100, 200);
    EventsTimerForConesGenerator generator({[this] { return &events; }, [this] { return state; }});
    // The clock moves before Initialize, so a default gap starting at 5000 would mean the wrong
    // moment was taken.
    now = 5000;
    generator.Initialize();
    EXPECT_TRUE(generator.Timers().Gaps().empty());
    EXPECT_EQ(generator.Timers().Default(),
              (userdata::EventTimer{"Default", "Default", 1000, 1000 + 172800}));

    std::string eventId;
    // Both 2000 and the current 5000 lie inside 1000 to 173800, yet neither search returns the
    // default gap.
    EXPECT_FALSE(generator.TryGetEventIdForConesByTime(2000, eventId));
    EXPECT_FALSE(generator.TryGetEventIdByCurrentTime(eventId));
    userdata::EventTimer timer;
    EXPECT_TRUE(generator.TryGetTimerForConesEvent("Default", timer));
    EXPECT_EQ(timer, generator.Timers().Default());
}

TEST_F(EventsTimerForConesGeneratorTest, ARealEventResolvesOnlyWithAGapAndALevelHighEnough) {
    Add("e1", 100, 200);
    Add("e2", 300, 400);
    EventsTimerForConesGenerator generator({[this] { return &events; }, [this] { return state; }});
    generator.Initialize();
    struct Case {
        const char* id;
        EventState state;
        bool found;
        std::int64_t startTo;
    };
    const std::int64_t defaultEnd = 1000 + 172800;
    for (const Case& c :
         {Case{"e1", EventState::ComingSoon, true, 300}, Case{"e1", EventState::ReadyToPlay, true, 300},
          Case{"e1", EventState::EventActiveButPlayerLevelIsLow, false, defaultEnd},
          Case{"e2", EventState::ComingSoon, false, defaultEnd},
          Case{"Default", EventState::EventActiveButPlayerLevelIsLow, true, defaultEnd}}) {
        state = c.state;
        userdata::EventTimer timer;
        EXPECT_EQ(generator.TryGetTimerForConesEvent(c.id, timer), c.found) << c.id;
        // A refused lookup still fills the timer, with the default gap: e2 comes last and has no
        // gap, and the low level refuses e1 although its gap exists.
        EXPECT_EQ(timer.StartTo, c.startTo) << c.id;
    }
}

}  // namespace
}  // namespace tobrins::meta::cones
