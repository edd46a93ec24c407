/*
 * Drives the events service through its calendar, clock, level and crown rules and checks the
 * states, ids, notifications and play times it reports. The fixture holds the fakes, MakeService
 * points a new service at them, and a test then fills the calendar, sets the clock and usually
 * awaits InitializeActiveEvent, which picks the active event. From there the state moves by ticks
 * of the second stream or by a frame that notices a level change. The current event id is static,
 * so it outlives each service and has to be put back to "Main" by a test that loops over several
 * services.
 */
#include "events/EventsService.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/LongExtensions.h"
#include "events/EventsServiceInitialArguments.h"
#include "events/EventsTestSupport.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Subject.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::events {
namespace {

using common::EventType;
using platform::numeric::BigInteger;
using platform::reactive::Unit;

// The defaults give an event open to a player at level 0, so a test names a level or type only
// where it matters. Times are in seconds; the start belongs to the event and the end does not.
EventInfo Entry(std::string id, std::int64_t start, std::int64_t end, std::int32_t availabilityLevel = 0,
                EventType type = EventType::Desert) {
    return EventInfo{std::move(id), type, availabilityLevel, start, end};
}

// UserDataSaver cannot be constructed without a supervisor. This one reports no recent ANR and
// ignores pause and resume.
class NoAnr final : public userdata::IAnrSupervisor {
public:
    bool HadAnrRecently() const override { return false; }
    void PauseANRSupervisor() override {}
    void ResumeANRSupervisor() override {}
};

// The service receives the addresses of these members. Tests keep it in a local variable, so it is
// destroyed before the fakes it points to.
class EventsServiceTest : public test_support::EventsClockFixture {
protected:
    // Can be called many times in one test. The services share the fakes, but each starts with a
    // fresh event record: in the reminder test a never entered case passes right after an entered
    // one. Without a saver there is no stored record to read an event level from.
    std::unique_ptr<EventsService> MakeService(userdata::UserDataSaver* saver = nullptr) {
        EventsServiceDependencies dependencies;
        dependencies.Calendar = &calendar_;
        dependencies.Persistent = &persistent_;
        dependencies.Crowns = &crowns_;
        dependencies.Statistics = &statistics_;
        dependencies.Saver = saver;
        dependencies.ConfigsLoader = &loader_;
        // Two separate streams: this one moves the event schedule, the real second stream feeds
        // the session timer. A test can therefore advance one without touching the other.
        dependencies.SecondPassedStream = seconds_.AsObservable();
        dependencies.RealSecondStream = realSeconds_.AsObservable();
        return std::make_unique<EventsService>(std::move(dependencies));
    }

    // Levels count from zero, while an event's availability level counts from one. Level 4
    // therefore meets an availability level of 5, as 4 + 1 >= 5.
    void SetLevel(std::int32_t level) { persistent_.ReadWrite().Level = level; }
    void SetCrowns(std::int64_t crowns) { crowns_.crowns.ReadWrite().SetValue(BigInteger(crowns)); }
    // The clock moves to `time` and the second ticker ticks once.
    void TickAt(std::int64_t time) {
        // The time has to be set before the tick, because the service compares its deadlines with
        // the clock while it handles the tick. The effect is visible as soon as this returns, with
        // no frame needed.
        now_ = time;
        seconds_.OnNext();
    }
    // Writes the record of a player who has already visited the event. Call it before
    // InitializeActiveEvent, which decides from this record whether to stay with the event or look
    // for another. It does not put the player in the event's scene; SetEventId does that.
    static void Enter(EventsService& service, const std::string& eventId) {
        service.EventData().EventId = eventId;
        service.EventData().LoadedEventType = EventType::Desert;
        service.EventData().Visits = 1;
    }

    // Declared first, so it is constructed before the fakes below and destroyed after them.
    platform::log::ScopedLogCapture log_;
    test_support::FakeCalendar calendar_;
    userdata::DetachedUserDataProxy<userdata::PersistentData> persistent_;
    test_support::FakeCrowns crowns_;
    test_support::FakeStatistics statistics_;
    test_support::FakeConfigsLoader loader_;
    // Not part of the dependencies. It reaches the service only through the arguments of
    // Initialize, so tests that call InitializeActiveEvent alone run without it.
    test_support::FakeReloadService reload_;
    platform::reactive::Subject<Unit> seconds_;
    platform::reactive::Subject<Unit> realSeconds_;
};

// Asks HasAvailableEvent directly, with no initialization and with the time as an argument, so
// neither the clock nor a tick plays a part.
TEST_F(EventsServiceTest, TheFirstEventNotEndedAtTheAskedTimeIsOfferedInItsStateForThePlayer) {
    struct Case {
        const char* name;
        std::vector<EventInfo> events;
        std::int32_t level;
        // True makes "Main" the current event; false makes it "Event9", which is in no case's
        // calendar, to stand for a player outside the main game.
        bool mainMode;
        bool found;
        std::string id;
        EventState state;
    };
    const std::int64_t t = 100;
    // The cases sit on the edges of each rule with t = 100. An event ending at 100 is over, one
    // starting at 100 is running, one starting at 101 is coming soon. With availability level 5,
    // level 3 gives 3 + 1 = 4 and is too low, while level 4 gives 5 and is enough.
    const std::vector<Case> cases = {
        {"empty calendar", {}, 0, true, false, "Main", EventState::NoAvailableEvents},
        {"ends at the asked second",
         {Entry("Event1", 0, t)},
         0,
         true,
         false,
         "Main",
         EventState::NoAvailableEvents},
        {"starts at the asked second",
         {Entry("Event1", t, 200)},
         0,
         true,
         true,
         "Event1",
         EventState::ReadyToPlay},
        {"not started yet", {Entry("Event1", t + 1, 200)}, 0, true, true, "Event1", EventState::ComingSoon},
        {"equal starts keep the calendar order",
         {Entry("Event2", 50, 200), Entry("Event1", 50, 300)},
         0,
         true,
         true,
         "Event2",
         EventState::ReadyToPlay},
        {"earlier start first whatever the config order",
         {Entry("Event2", 150, 300), Entry("Event1", 50, 200)},
         0,
         true,
         true,
         "Event1",
         EventState::ReadyToPlay},
        {"level two below the unlock",
         {Entry("Event1", 50, 200, 5)},
         3,
         true,
         true,
         "Event1",
         EventState::EventActiveButPlayerLevelIsLow},
        {"level one below the unlock opens it",
         {Entry("Event1", 50, 200, 5)},
         4,
         true,
         true,
         "Event1",
         EventState::ReadyToPlay},
        {"outside the main game the level is not asked",
         {Entry("Event1", 50, 200, 5)},
         0,
         false,
         true,
         "Event1",
         EventState::ReadyToPlay},
        {"an id that is no directory name is skipped",
         {Entry("../Main", 50, 200), Entry("Event1", 60, 200)},
         0,
         true,
         true,
         "Event1",
         EventState::ReadyToPlay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calendar_.events = c.events;
        SetLevel(c.level);
        // Set for each case because the id is static and would otherwise carry over from the case
        // before. The last case runs in main mode and so leaves "Main" behind.
        EventsService::SetEventId(c.mainMode ? "Main" : "Event9",
                                  c.mainMode ? EventType::Main : EventType::Desert);
        auto service = MakeService();
        // Both outputs start with values that no case expects. The checks then prove that they are
        // written even when the call returns false.
        std::string id = "unset";
        EventState state = EventState::ClaimRewards;
        EXPECT_EQ(service->HasAvailableEvent(id, state, t), c.found);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(state, c.state);
    }
    // Event ids also serve as directory names for saved data, so an id holding a path is passed
    // over and reported as an error.
    EXPECT_TRUE(log_.Contains("../Main", platform::log::LogLevel::Error));
}

// Covers two ways of having no event: a service with no dependencies at all, and a wired one with
// an empty calendar. Both must finish initializing and answer with "Main" and NoAvailableEvents.
TEST_F(EventsServiceTest, WithoutACalendarOrAnEventTheServiceAnswersNoEvent) {
    EventsService bare;
    Await(bare.InitializeActiveEvent());
    EXPECT_EQ(bare.AvailableEventId(), "Main");
    EXPECT_EQ(bare.EventStateUpdatedStream().Value(), EventState::NoAvailableEvents);
    EXPECT_FALSE(bare.AvailableEventInfo().has_value());
    EXPECT_FALSE(bare.IsEventUnlocked("Event1"));
    EventNotificationData data;
    EXPECT_FALSE(bare.TryGetNextEventNotificationData(data));

    // Drops what the first service logged, so that the error count at the end belongs to the
    // second one alone.
    log_.Clear();
    auto service = MakeService();
    Await(service->InitializeActiveEvent());
    EXPECT_EQ(service->AvailableEventId(), "Main");
    EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::NoAvailableEvents);
    EXPECT_EQ(service->AvailableEventType(), EventType::None);
    EXPECT_FALSE(service->AvailableEventInfo().has_value());
    // With no event to show, no event configs may be loaded.
    EXPECT_TRUE(loader_.loaded.empty());
    EXPECT_EQ(service->EventLevel(), 0);
    // Starts at 5 to show that a failed lookup overwrites the output with 0 and does not leave the
    // old value.
    std::int64_t end = 5;
    EXPECT_FALSE(service->TryGetEventEndTimeUtc("Main", end));
    EXPECT_EQ(end, 0);
    // The no-event id is no missing entry.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0U);
}

// Walks one service through two events that are never entered and records each published state and
// id on the way.
TEST_F(EventsServiceTest, AFakeClockDrivesAnEventFromAnnouncedThroughRunningToItsEndAndTheNext) {
    // Event1 opens at level 2, since 2 + 1 >= 3. The gap from 3000 to 5000 lets Event2 be
    // announced before it runs.
    calendar_.events = {Entry("Event1", 2000, 3000, 3), Entry("Event2", 5000, 6000, 0, EventType::Candy)};
    now_ = 1000;
    auto service = MakeService();
    std::vector<EventState> states;
    std::vector<std::string> ids;
    // Subscribed before initialization. A new subscriber gets the current value at once, which is
    // why the recorded lists begin with NoAvailableEvents and "Main".
    auto stateSubscription =
        service->EventStateUpdatedStream().Subscribe([&](EventState s) { states.push_back(s); });
    auto idSubscription =
        service->AvailableEventIdStream().Subscribe([&](const std::string& id) { ids.push_back(id); });

    Await(service->InitializeActiveEvent());
    EXPECT_EQ(service->AvailableEventId(), "Event1");
    // At 1000 the event has not started either, but the level is checked before the start, so the
    // low level is what the player is told.
    EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::EventActiveButPlayerLevelIsLow);
    EXPECT_EQ(service->AvailableEventType(), EventType::Desert);
    EXPECT_EQ(loader_.loaded, std::vector<EventType>{EventType::Desert});
    ASSERT_TRUE(service->AvailableEventInfo().has_value());
    EXPECT_EQ(service->AvailableEventInfo()->EndDate, 3000);

    // Announced: ticks change nothing while the level is low; the level watch opens it.
    TickAt(2500);
    RunFrame();
    EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::EventActiveButPlayerLevelIsLow);
    // The clock goes back to before the start at 2000. At 2500 the level change would lead
    // straight to ReadyToPlay and ComingSoon would not be seen.
    now_ = 1500;
    // No tick follows: the running frame alone has to notice the new level.
    SetLevel(2);
    RunFrame();
    EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::ComingSoon);

    // Available at its start.
    TickAt(1999);
    EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::ComingSoon);
    TickAt(2000);
    EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::ReadyToPlay);
    EXPECT_TRUE(service->IsEventUnlocked("Event1"));

    // Ended without being entered: the next event is announced.
    TickAt(2999);
    EXPECT_EQ(service->AvailableEventId(), "Event1");
    TickAt(3000);
    EXPECT_EQ(service->AvailableEventId(), "Event2");
    EXPECT_EQ(service->AvailableEventType(), EventType::Candy);
    EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::ComingSoon);
    // The record still says "Main" because the player did not enter Event1. That is what lets the
    // service move on without waiting for a claim.
    EXPECT_EQ(*service->EventData().EventId, "Main");

    TickAt(5000);
    EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::ReadyToPlay);
    TickAt(6000);
    EXPECT_EQ(service->AvailableEventId(), "Main");
    EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::NoAvailableEvents);
    // Past the last event neither a tick nor a frame may publish more; an extra value would show
    // up in the lists below.
    TickAt(7000);
    RunFrame();

    // Each change appears once, with no repeats for ticks that changed nothing. The second
    // ComingSoon is the switch from Event1 to Event2.
    EXPECT_EQ(states, (std::vector<EventState>{
                          EventState::NoAvailableEvents, EventState::EventActiveButPlayerLevelIsLow,
                          EventState::ComingSoon, EventState::ReadyToPlay, EventState::ComingSoon,
                          EventState::ReadyToPlay, EventState::NoAvailableEvents}));
    EXPECT_EQ(ids, (std::vector<std::string>{"Main", "Event1", "Event2", "Main"}));
    // Configs are loaded once per event, when it becomes the available one, and not again on state
    // changes or on the return to "Main".
    EXPECT_EQ(loader_.loaded, (std::vector<EventType>{EventType::Desert, EventType::Candy}));
}

// The player is inside the event's scene when it ends. With or without crowns the service asks
// once for the return to the main event and keeps the record; the crowns decide only whether
// rewards are announced for after the reload.
TEST_F(EventsServiceTest, AnEnteredEventThatEndsInItsSceneWaitsForItsRewardsOrClosesWithoutCrowns) {
    for (const std::int64_t crowns : {5, 0}) {
        SCOPED_TRACE(crowns);
        calendar_.events = {Entry("Event1", 0, 3000)};
        now_ = 1000;
        SetCrowns(crowns);
        auto service = MakeService();
        Enter(*service, "Event1");
        // Marks the event's scene as the current one. The next test leaves this out, and there an
        // ended event without crowns is closed during initialization.
        EventsService::SetEventId("Event1", EventType::Desert);
        int returns = 0;
        auto subscription = service->RunMainEventStream().Subscribe([&] { ++returns; });

        Await(service->InitializeActiveEvent());
        EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::ReadyToPlay);
        EXPECT_EQ(service->AvailableEventType(), EventType::Desert);
        // One second before the end nothing is signalled; the tick at 3000 is the first that
        // counts as ended.
        TickAt(2999);
        EXPECT_EQ(returns, 0);
        TickAt(3000);
        EXPECT_EQ(returns, 1);
        if (crowns > 0) {
            EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::ClaimRewards);
            EXPECT_TRUE(service->HasRewardsToClaimAfterReloadStream().Value());
            EXPECT_EQ(*service->EventData().EventId, "Event1");
        } else {
            // Nothing to claim; the record is cleared once the switch back has left the event's
            // scene, which still saves into the event's directory.
            EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::ClaimRewards);
            EXPECT_FALSE(service->HasRewardsToClaimAfterReloadStream().Value());
            EXPECT_EQ(*service->EventData().EventId, "Event1");
        }
        // The one-shot fired once.
        TickAt(4000);
        EXPECT_EQ(returns, 1);
        // The static id outlives this service, so it is put back before the next pass creates a
        // new one.
        EventsService::SetEventId("Main", EventType::Main);
    }
}

// Here the end has passed before the service starts, and the player is not in the event's scene.
// Initialization itself either closes the event or leaves it waiting for the claim.
TEST_F(EventsServiceTest, AnEnteredEventThatEndedWhileTheGameWasClosedIsClaimedAtOnceOnlyWithoutCrowns) {
    for (const std::int64_t crowns : {0, 3}) {
        SCOPED_TRACE(crowns);
        calendar_.events = {Entry("Event1", 0, 3000), Entry("Event2", 9000, 9999)};
        now_ = 3000;  // the end second counts as ended
        SetCrowns(crowns);
        auto service = MakeService();
        Enter(*service, "Event1");
        int claims = 0;
        // The claim without crowns happens inside InitializeActiveEvent, so a later subscription
        // would miss it.
        auto subscription = service->AfterClaimStream().Subscribe([&] { ++claims; });

        Await(service->InitializeActiveEvent());
        if (crowns == 0) {
            // Closing the event resets the record to "Main", and the search then finds Event2,
            // which at 3000 has yet to start at 9000.
            EXPECT_EQ(claims, 1);
            EXPECT_EQ(service->AvailableEventId(), "Event2");
            EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::ComingSoon);
            EXPECT_EQ(*service->EventData().EventId, "Main");
        } else {
            EXPECT_EQ(claims, 0);
            EXPECT_EQ(service->AvailableEventId(), "Event1");
            EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::ClaimRewards);
            // Nothing is scheduled: ticks leave the state to the claim.
            TickAt(9500);
            EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::ClaimRewards);
        }
    }
}

// The record wins over the calendar: the service stays with the entered Event1 and does not switch
// to Event2. With no calendar entry there are no dates, so later ticks and frames have no deadline
// to act on.
TEST_F(EventsServiceTest, AnEnteredEventMissingFromTheCalendarHasNoStateAndNoSchedule) {
    calendar_.events = {Entry("Event2", 0, 3000)};
    auto service = MakeService();
    Enter(*service, "Event1");
    Await(service->InitializeActiveEvent());
    EXPECT_EQ(service->AvailableEventId(), "Event1");
    EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::NoAvailableEvents);
    EXPECT_FALSE(service->AvailableEventInfo().has_value());
    TickAt(5000);
    RunFrame();
    EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::NoAvailableEvents);
}

TEST_F(EventsServiceTest, ADeadlinePassedDuringAReloadFiresOnTheFirstTickAfterIt) {
    calendar_.events = {Entry("Event1", 2000, 3000)};
    now_ = 1000;
    auto service = MakeService();
    // Initialize is used here because it passes the reload service in; it also selects the active
    // event, as the next check shows.
    Await(service->Initialize(std::make_shared<EventsServiceInitialArguments>(&reload_)));
    ASSERT_EQ(service->EventStateUpdatedStream().Value(), EventState::ComingSoon);
    reload_.reloading = true;
    // 2500 is past the start at 2000, but the state must not change while a reload is under way.
    TickAt(2500);
    EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::ComingSoon);
    reload_.reloading = false;
    // The deadline is kept, not dropped. The first tick at or after it with no reload running
    // fires it, so 2501 still opens an event that started at 2000.
    TickAt(2501);
    EXPECT_EQ(service->EventStateUpdatedStream().Value(), EventState::ReadyToPlay);
}

// The notification and IsEventUnlocked must agree at each level. For availability level 5, levels
// 2 and 3 give 3 and 4 and get nothing; levels 4 and 5 give 5 and 6 and are notified.
TEST_F(EventsServiceTest, TheStartNotificationIsGivenExactlyToPlayersTheEventIsUnlockedFor) {
    calendar_.events = {Entry("Event1", 2000, 90000, 5)};
    now_ = 1000;
    for (const std::int32_t level : {2, 3, 4, 5}) {
        SCOPED_TRACE(level);
        SetLevel(level);
        auto service = MakeService();
        Await(service->InitializeActiveEvent());
        EventNotificationData data;
        const bool notified = service->TryGetNextEventNotificationData(data);
        EXPECT_EQ(notified, service->IsEventUnlocked("Event1"));
        EXPECT_EQ(notified, level + 1 >= 5);
        if (notified) {
            EXPECT_TRUE(data.IsStart);
            EXPECT_EQ(data.EventId, "Event1");
            EXPECT_EQ(data.Type, EventType::Desert);
            // The expected time goes through the same local conversion as the service's, so the
            // check does not depend on the machine's time zone.
            EXPECT_EQ(data.Time, common::LongExtensions::ToLocalDateTime(2000).time_since_epoch().count());
        }
    }
    auto service = MakeService();
    // An unknown id counts as locked and is logged as an error, unlike "Main", which is looked up
    // without one.
    EXPECT_FALSE(service->IsEventUnlocked("Event404"));
    EXPECT_TRUE(log_.Contains("Event not found in configs Event404", platform::log::LogLevel::Error));
}

// A player who entered the event is reminded 12 hours before its end if that moment is still
// ahead. Otherwise the start of the following event is announced, provided it comes after the
// current one ends.
TEST_F(EventsServiceTest, ARunningEventRemindsOfItsEndOrAnnouncesTheNextEvent) {
    const std::int64_t hours12 = 12 * 3600;
    struct Case {
        const char* name;
        std::vector<EventInfo> events;
        std::int32_t visits;
        bool notified;
        bool isStart;
        std::string id;
        std::int64_t time;
    };
    // In the first case the end is 1000 + 43200 + 10 = 44210, so the reminder falls at 1010, just
    // after the clock's 1000. An end at 2000 puts the reminder in the past, so Event2 at 3000 is
    // announced. An Event2 starting at 1500 is already running when Event1 ends at 2000, and
    // nothing is sent.
    const std::vector<Case> cases = {
        {"entered, ends in more than 12 hours",
         {Entry("Event1", 0, 1000 + hours12 + 10)},
         1,
         true,
         false,
         "Event1",
         1010},
        {"never entered: the following event's start",
         {Entry("Event1", 0, 1000 + hours12 + 10), Entry("Event2", 1000 + hours12 + 500, 99999999)},
         0,
         true,
         true,
         "Event2",
         1000 + hours12 + 500},
        {"ends within 12 hours, the next starts after it",
         {Entry("Event1", 0, 2000), Entry("Event2", 3000, 99999999)},
         1,
         true,
         true,
         "Event2",
         3000},
        {"ends within 12 hours, nothing follows", {Entry("Event1", 0, 2000)}, 1, false, false, "", 0},
        {"the next already runs at the end",
         {Entry("Event1", 0, 2000), Entry("Event2", 1500, 99999999)},
         1,
         false,
         false,
         "",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calendar_.events = c.events;
        now_ = 1000;
        auto service = MakeService();
        // With zero visits the record is left untouched, which is how the service knows that the
        // event was not entered.
        if (c.visits > 0) {
            Enter(*service, "Event1");
            service->EventData().Visits = c.visits;
        }
        Await(service->InitializeActiveEvent());
        // Each case depends on Event1 running at 1000, so a wrong state ends the test here.
        ASSERT_EQ(service->EventStateUpdatedStream().Value(), EventState::ReadyToPlay);
        EventNotificationData data;
        ASSERT_EQ(service->TryGetNextEventNotificationData(data), c.notified);
        if (c.notified) {
            EXPECT_EQ(data.IsStart, c.isStart);
            EXPECT_EQ(data.EventId, c.id);
            EXPECT_EQ(data.Time, common::LongExtensions::ToLocalDateTime(c.time).time_since_epoch().count());
        }
    }
}

TEST_F(EventsServiceTest, TheEventLevelIsReadFromTheAvailableEventsOwnRecord) {
    platform::device::test_support::TemporaryDirectory directory;
    // The save directory is static as well, so it points at the temporary directory only for this
    // test and is reset at the end.
    userdata::UserDataSaver::SetSaveDirectoryForTests(directory.Path());
    NoAnr anr;
    userdata::UserDataSaver saver(anr);
    calendar_.events = {Entry("Event1", 0, 99999999)};
    auto service = MakeService(&saver);
    Await(service->InitializeActiveEvent());
    ASSERT_EQ(service->AvailableEventId(), "Event1");

    EXPECT_EQ(service->EventLevel(), 0);  // no record yet
    // The record lies in a subdirectory named after the event id, which must exist before the file
    // can be written.
    const std::filesystem::path file = directory.Path() / "Event1" / userdata::PersistentData{}.FileName();
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(platform::device::FileSystem::WriteAllText(file, "{\"Level\":4}"));
    // The same service now returns another value, so the file is read again on each call and the
    // level is not cached.
    EXPECT_EQ(service->EventLevel(), 4);
    ASSERT_TRUE(platform::device::FileSystem::WriteAllText(file, "{broken"));
    // A record that cannot be parsed gives level 0, the same as a missing one.
    EXPECT_EQ(service->EventLevel(), 0);
    userdata::UserDataSaver::SetSaveDirectoryForTests({});
}

TEST_F(EventsServiceTest, TimeInTheCurrentEventAddsTheUnsavedSecondsAndRoundsMinutesUp) {
    struct Case {
        std::int64_t saved;
        std::int64_t lastSaved;
        int sessionSeconds;
        std::int64_t seconds;
        std::int64_t minutes;
    };
    // The total is saved + session - lastSaved, so seconds already saved are not counted twice:
    // 100 + 50 - 30 = 120. Minutes round up, so 60 seconds give 1 and 61 give 2, while 0 stays 0.
    const std::vector<Case> cases = {
        {0, 0, 0, 0, 0}, {0, 0, 60, 60, 1}, {0, 0, 61, 61, 2}, {100, 30, 50, 120, 2}, {120, 0, 0, 120, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        statistics_.statistics.ReadWrite().TotalTimeInCurrentEvent = c.saved;
        statistics_.statistics.ReadOnly().SetLastSavedTimeInEventSession(c.lastSaved);
        auto service = MakeService();
        service->SessionTimer().Start();
        for (int i = 0; i < c.sessionSeconds; ++i) {
            // Each signal counts as one second, whatever the clock says, and only once the timer
            // has been started.
            realSeconds_.OnNext();
        }
        EXPECT_EQ(service->SessionTimeInEvent_Seconds(), c.sessionSeconds);
        EXPECT_EQ(service->TotalTimeInCurrentEvent_Seconds(), c.seconds);
        EXPECT_EQ(service->TotalTimeInCurrentEvent_Minutes(), c.minutes);
    }
}

// The second Start is logged and adds no second subscription; with two, the two signals below
// would count as 4.
TEST_F(EventsServiceTest, TheSessionTimerCountsOnceAndKeepsItsCountWhenStopped) {
    auto service = MakeService();
    EventDurationTimer& timer = service->SessionTimer();
    timer.Start();
    timer.Start();
    EXPECT_TRUE(log_.Contains("Timer already started"));
    realSeconds_.OnNext();
    realSeconds_.OnNext();
    EXPECT_EQ(timer.PassedSeconds(), 2);
    // Dispose only stops the counting. A later Start goes on from 2 to 3; CleanTime is what sets
    // the count back to zero.
    timer.Dispose();
    realSeconds_.OnNext();
    EXPECT_EQ(timer.PassedSeconds(), 2);
    timer.Start();
    realSeconds_.OnNext();
    EXPECT_EQ(timer.PassedSeconds(), 3);
    timer.CleanTime();
    EXPECT_EQ(timer.PassedSeconds(), 0);
}

// A timer without a stream adds up frame time instead. Four frames of 0.5 seconds make 2 seconds,
// and a time scale of zero does not slow it, so the count reaches 4 while the game stands still.
TEST_F(EventsServiceTest, WithoutASecondStreamTheSessionTimerCountsRealSecondsAlsoWhenTheGameIsPaused) {
    EventDurationTimer timer;
    timer.Start();
    RunFrames(4, 0.5);
    EXPECT_EQ(timer.PassedSeconds(), 2);
    clock_.SetTimeScale(0.0);
    RunFrames(4, 0.5);
    EXPECT_EQ(timer.PassedSeconds(), 4);
    timer.Dispose();
    RunFrames(4, 0.5);
    EXPECT_EQ(timer.PassedSeconds(), 4);
}

// These values are static and need no service. The first checks rely on "Main" being the current
// id when the test begins; the mode then changes with the id, while the type is the one passed
// along with it.
TEST_F(EventsServiceTest, TheModeValuesFollowTheCurrentEventId) {
    EXPECT_TRUE(EventsService::IsMainMode());
    EXPECT_EQ(EventsService::GameMode(), common::GameMode::Main);
    EXPECT_EQ(EventsService::CurrentEventType(), EventType::Main);
    EventsService::SetEventId("Event1", EventType::Desert);
    EXPECT_FALSE(EventsService::IsMainMode());
    EXPECT_EQ(EventsService::GameMode(), common::GameMode::Event);
    EXPECT_EQ(EventsService::CurrentEventId(), "Event1");
    EXPECT_EQ(EventsService::CurrentEventType(), EventType::Desert);
}

}  // namespace
}  // namespace tobrins::events
