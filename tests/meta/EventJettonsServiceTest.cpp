/*
 * Follows event jettons from a filled entity to the player's balance. The generator gathers fills
 * into batches and caches them in the user data, the service flies the cached entries as icons
 * into a global pool, and in a live event it moves that pool into the mode's jettons. A group and
 * button check can lock all of this. The tests drive frames by hand through the scheduler and
 * decide when icons land, so each stage can be looked at on its own.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/MiniGameEvents.h"
#include "config/AbTestGroup.h"
#include "config/EventJettonsConfig.h"
#include "config/JettonsEntityType.h"
#include "events/EventState.h"
#include "meta/RewardsTestSupport.h"
#include "meta/jettons/EntityFillChange.h"
#include "meta/jettons/EventJettonsGenerator.h"
#include "meta/jettons/EventJettonsMechanics.h"
#include "meta/jettons/EventJettonsService.h"
#include "meta/jettons/IEventJettonsScreen.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/AbTestData.h"
#include "userdata/GlobalResourcesData.h"
#include "userdata/MiscData.h"
#include "userdata/ResourceData.h"
#include "userdata/SaverTestSupport.h"
#include "userdata/StatisticsData.h"

namespace tobrins::meta::jettons {
namespace {

using common::EntityType;
using platform::numeric::BigInteger;

// Icons that land when the test says so; "destroyed" icons count as landed, as the scene's do.
class FakeJettonsScreen final : public IEventJettonsScreen {
public:
    bool IsFieldUncovered() const override { return uncovered; }
    std::function<bool()> FlyIcons(const platform::engine::Vector3& worldPosition) override {
        origins.push_back(worldPosition);
        // The returned check shares ownership of the flag, so one write to *landed ends all
        // flights that wait on it, and the check stays valid without the screen.
        return [landed = landed] { return *landed; };
    }

    bool uncovered = true;
    std::shared_ptr<bool> landed = std::make_shared<bool>(false);
    std::vector<platform::engine::Vector3> origins;
};

// A change to filled for an entity that is not marked as a shaft. x is the part of the position
// tests vary to tell fills apart.
EntityFillChange Filled(EntityType kind, float x = 0.0F) {
    EntityFillChange change;
    change.Kind = kind;
    change.WorldPosition = {x, 1.0F, 2.0F};
    change.IsFilled = true;
    return change;
}

// Wires the three services to real containers and a recording screen. Start must run before fills
// or frames are driven, and a test that calls it again has to dispose the running service and
// generator first.
class EventJettonsTest : public userdata::test_support::SaverFixture {
protected:
    EventJettonsTest() {
        // The amounts differ, so a batch entry shows which income was used: 3 for default, 10 for
        // shafts, 25 for portals.
        jettonsConfig.Income.insert_or_assign(config::JettonsEntityType::Default, BigInteger(3));
        jettonsConfig.Income.insert_or_assign(config::JettonsEntityType::Shaft, BigInteger(10));
        jettonsConfig.Income.insert_or_assign(config::JettonsEntityType::Portal, BigInteger(25));
        // Forgets anything logged during setup, so log checks see the test's own messages.
        log_.Clear();
    }
    // The service goes first because it was given the generator's address.
    ~EventJettonsTest() override {
        if (service) {
            service->Dispose();
        }
        if (generator) {
            generator->Dispose();
        }
    }

    // Builds and subscribes the three services for a player of the group.
    void Start(std::optional<config::AbTestGroup> group = config::AbTestGroup::B) {
        // No group leaves the tests map untouched, so a loop over groups has to clear it between
        // rows.
        if (group.has_value()) {
            global.AbTestData().ReadWrite().Tests.insert_or_assign("jettons_from_main_test", *group);
        }
        // Mechanics come first, since the generator and the service both take their address.
        mechanics.emplace(eventButton, global);
        generator.emplace(EventJettonsGenerator::Dependencies{fills, [this] { return &jettonsConfig; },
                                                              &*mechanics, [this] { return mainMode; }});
        service.emplace(EventJettonsService::Dependencies{
            &global, &giver, &screen, &*mechanics, &*generator, [this] { return mainMode; },
            [this] { return reloading; }, offlineIncome, availableEvent, [this] { return eventState; },
            [this](const std::string& id) {
                // Keeps the ids asked about, so a test can tell an event that was refused from one
                // that was not considered.
                askedUnlocked.push_back(id);
                return eventUnlocked;
            }});
        generator->Initialize();
        service->Initialize();
        // The watches start after both services are initialized and record what is raised from
        // here on. A second Start replaces them, while the lists keep their contents.
        batchesWatch = generator->Generated().Subscribe(
            [this](const std::vector<userdata::EventJettonsData>& batch) { batches.push_back(batch); });
        receivedWatch =
            service->JettonsReceived().Subscribe([this](const BigInteger& v) { received.push_back(v); });
        spentWatch = service->JettonsSpent().Subscribe([this](const BigInteger& v) { spent.push_back(v); });
        redrawWatch = Pool().RedrawStream().Subscribe([this] { ++poolRedraws; });
    }
    // The offline income is decided and the wait after it has passed.
    void CompleteLoading() {
        offlineIncome.OnNext(false);
        RunFrames(30);
    }
    // One frame with the late tick where the scene calls it.
    void Frame() {
        // LateTick runs between the late update and the end of the frame. RunFrames makes no
        // LateTick call, so tests use it to pass time for waiting tasks and Frame to let the
        // service act.
        BeginFrame();
        scheduler_.RunPhase(platform::task::FramePhase::Update);
        scheduler_.RunPhase(platform::task::FramePhase::LateUpdate);
        service->LateTick();
        scheduler_.RunPhase(platform::task::FramePhase::EndOfFrame);
    }

    const userdata::EventJettonResource& Pool() { return global.GlobalResources().ReadOnly().EventJettons; }
    // Sets the event id as well: called without one, it clears the id the pool had.
    void SetPool(std::int64_t amount, std::optional<std::string> eventId = std::nullopt) {
        auto& pool = global.GlobalResources().ReadWrite().EventJettons;
        pool.ResetWithRedraw(BigInteger(amount));
        pool.EventId = std::move(eventId);
    }
    const std::vector<userdata::EventJettonsData>& Cache() {
        return global.MiscData().ReadOnly().EventJettonsCache();
    }
    // Appends entries straight to the saved cache, as if a batch had been generated earlier. Each
    // amount doubles as the x position, so a flight's origin shows which entry it came from.
    void Cache(std::vector<std::int64_t> amounts) {
        auto& cache = global.MiscData().ReadWrite().EventJettonsCache;
        for (std::int64_t amount : amounts) {
            userdata::EventJettonsData entry;
            entry.WorldPosition = {static_cast<float>(amount), 0.0F, 0.0F};
            entry.EventJettons = BigInteger(amount);
            cache.push_back(entry);
        }
    }

    state::SpecificConfigContainer modeConfigs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    // Takes references to the containers above, so it has to be declared after them.
    state::UserDataContainer mode{modeConfigs, saver_, global, globalConfigs};
    rewards::test_support::RecordingAnalytics analytics;
    analytics::MiniGameEvents miniGames{analytics};
    rewards::ResourceGiver giver{analytics, mode, global, mode,   global,   global,
                                 global,    mode, global, global, miniGames};

    config::EventJettonsConfig jettonsConfig;
    platform::reactive::ReactiveProperty<bool> eventButton{true};
    platform::reactive::Subject<EntityFillChange> fills;
    platform::reactive::Subject<bool> offlineIncome;
    platform::reactive::ReactiveProperty<std::string> availableEvent{std::string("Main")};
    FakeJettonsScreen screen;
    bool mainMode = true;
    bool reloading = false;
    events::EventState eventState = events::EventState::ReadyToPlay;
    bool eventUnlocked = true;
    std::vector<std::string> askedUnlocked;

    // Declared in order of dependence: destruction runs backwards, so the mechanics outlive the
    // two services that hold their address.
    std::optional<EventJettonsMechanics> mechanics;
    std::optional<EventJettonsGenerator> generator;
    std::optional<EventJettonsService> service;

    std::vector<std::vector<userdata::EventJettonsData>> batches;
    std::vector<BigInteger> received;
    std::vector<BigInteger> spent;
    std::int32_t poolRedraws = 0;
    // Declared last so that the watches end first, before the lists and services they use are
    // destroyed.
    platform::reactive::Disposable batchesWatch;
    platform::reactive::Disposable receivedWatch;
    platform::reactive::Disposable spentWatch;
    platform::reactive::Disposable redrawWatch;
};

// Group B alone lifts the test lock, while the full lock also needs the button: B with the button
// off is not test-locked but is still locked. A player without a group is treated like group A.
TEST_F(EventJettonsTest, TheMechanicsNeedGroupBAndTheEventButton) {
    struct Case {
        std::optional<config::AbTestGroup> group;
        bool button;
        bool abLocked;
        bool locked;
    };
    for (const Case& c :
         {Case{config::AbTestGroup::B, true, false, false}, Case{config::AbTestGroup::B, false, false, true},
          Case{config::AbTestGroup::A, true, true, true}, Case{std::nullopt, true, true, true}}) {
        global.AbTestData().ReadWrite().Tests.clear();
        if (c.group.has_value()) {
            global.AbTestData().ReadWrite().Tests.insert_or_assign("jettons_from_main_test", *c.group);
        }
        platform::reactive::ReactiveProperty<bool> button{c.button};
        const EventJettonsMechanics subject(button, global);
        EXPECT_EQ(subject.IsAbTestLocked(), c.abLocked);
        EXPECT_EQ(subject.IsLocked(), c.locked);
    }
}

// A batch stays open while each frame brings another fill and closes in the first frame without
// one. Three fills, then one in the next frame, give a single batch of four in the third. Rocks
// and gems in rock have no income of their own and pay the default 3.
TEST_F(EventJettonsTest, FillsInConsecutiveFramesFormOneBatchAFrameAfterTheLast) {
    Start();
    BeginFrame();
    fills.OnNext(Filled(EntityType::Rock, 1));
    fills.OnNext(Filled(EntityType::Portal, 2));
    fills.OnNext(Filled(EntityType::GemInRock, 3));
    scheduler_.RunPhase(platform::task::FramePhase::EndOfFrame);
    BeginFrame();
    fills.OnNext(Filled(EntityType::Gate, 4));  // no income entry for gates: pays 0, logged
    scheduler_.RunPhase(platform::task::FramePhase::EndOfFrame);
    // Two frames have ended, but each brought a fill, so the batch is still open.
    EXPECT_TRUE(batches.empty());

    RunFrame();

    ASSERT_EQ(batches.size(), 1U);
    ASSERT_EQ(batches[0].size(), 4U);
    EXPECT_EQ(batches[0][0].EventJettons, BigInteger(3));
    EXPECT_EQ(batches[0][1].EventJettons, BigInteger(25));
    EXPECT_EQ(batches[0][2].EventJettons, BigInteger(3));
    EXPECT_EQ(batches[0][3].EventJettons, BigInteger(0));
    EXPECT_FLOAT_EQ(batches[0][3].WorldPosition.x, 4.0F);
    EXPECT_TRUE(log_.Contains("Income value is undefined"));
    // The batch is cached for the flight.
    EXPECT_EQ(Cache().size(), 4U);

    // Quiet frames after the batch must not send it again or send an empty one.
    RunFrames(3);
    EXPECT_EQ(batches.size(), 1U);
}

// An emptied entity and an already activated shaft pay nothing. The same shaft before its
// activation pays the shaft income of 10.
TEST_F(EventJettonsTest, OnlyBecomingFilledPaysAndShaftsPayBeforeTheirActivationOnly) {
    Start();
    EntityFillChange emptied = Filled(EntityType::Rock);
    emptied.IsFilled = false;
    EntityFillChange shaft = Filled(EntityType::Shaft);
    shaft.IsShaft = true;
    EntityFillChange activeShaft = shaft;
    activeShaft.IsShaftActivated = true;

    fills.OnNext(emptied);
    fills.OnNext(activeShaft);
    // Two frames are enough for a batch to close, so an empty list means the fills were refused,
    // not delayed.
    RunFrames(2);
    EXPECT_TRUE(batches.empty());

    fills.OnNext(shaft);
    RunFrames(2);
    ASSERT_EQ(batches.size(), 1U);
    ASSERT_EQ(batches[0].size(), 1U);
    EXPECT_EQ(batches[0][0].EventJettons, BigInteger(10));
}

// Each row breaks one condition and keeps the others, so each is shown to stop the generator by
// itself.
TEST_F(EventJettonsTest, NothingIsGeneratedOutsideTheMechanics) {
    struct Case {
        const char* name;
        std::optional<config::AbTestGroup> group;
        bool button;
        bool main;
    };
    for (const Case& c : {Case{"group A", config::AbTestGroup::A, true, true},
                          Case{"button locked", config::AbTestGroup::B, false, true},
                          Case{"event mode", config::AbTestGroup::B, true, false}}) {
        SCOPED_TRACE(c.name);
        global.AbTestData().ReadWrite().Tests.clear();
        eventButton.SetValue(c.button);
        mainMode = c.main;
        batches.clear();
        // The previous row's services still listen to the same fills subject and would answer this
        // row's fill too.
        if (service) {
            service->Dispose();
            generator->Dispose();
        }
        Start(c.group);
        fills.OnNext(Filled(EntityType::Rock));
        RunFrames(2);
        EXPECT_TRUE(batches.empty());
        // The cache is saved data, so an entry left here could still fly later.
        EXPECT_TRUE(Cache().empty());
    }
}

// Value and display move apart: the pool goes from 7 to 7 + 5 + 6 = 18 when the icons start, so
// the amount is not lost if the flight is cut short, while the redraw and the report of 11 wait
// for the landing.
TEST_F(EventJettonsTest, AFlightGrowsThePoolAtOnceAndRedrawsItWhenTheIconsLand) {
    Start();
    SetPool(7);
    Cache({5, 6});
    // Discards redraws caused by setting the pool up, so the count below belongs to the flight.
    poolRedraws = 0;

    // Nothing flies before the loading is complete.
    Frame();
    EXPECT_TRUE(screen.origins.empty());
    CompleteLoading();
    EXPECT_TRUE(service->IsLoadingComplete());

    Frame();
    ASSERT_EQ(screen.origins.size(), 2U);
    EXPECT_FLOAT_EQ(screen.origins[1].x, 6.0F);
    EXPECT_EQ(Pool().Value(), BigInteger(18));
    // Entries leave the cache at takeoff, in the same frame that adds them to the pool, so they
    // cannot be paid twice.
    EXPECT_TRUE(Cache().empty());
    EXPECT_EQ(poolRedraws, 0);
    RunFrames(3);
    EXPECT_EQ(poolRedraws, 0);
    EXPECT_TRUE(received.empty());

    *screen.landed = true;
    Frame();
    EXPECT_EQ(poolRedraws, 1);
    EXPECT_EQ(received, std::vector<BigInteger>{BigInteger(11)});
    // The lock that held back the redraw is released once the icons are down.
    EXPECT_EQ(Pool().LockCount(), 0);
    // No second flight for the same entries.
    Frame();
    EXPECT_EQ(screen.origins.size(), 2U);
}

// A covered field and a running reload each hold the flight back without losing the cached entry,
// which flies in the first frame that allows it.
TEST_F(EventJettonsTest, NothingFliesWhileTheFieldIsCoveredOrAReloadRuns) {
    Start();
    Cache({5});
    CompleteLoading();

    screen.uncovered = false;
    Frame();
    screen.uncovered = true;
    reloading = true;
    Frame();
    EXPECT_TRUE(screen.origins.empty());
    EXPECT_EQ(Cache().size(), 1U);

    reloading = false;
    Frame();
    EXPECT_EQ(screen.origins.size(), 1U);
}

// The pool is locked for the length of a flight, and each way a flight can end has to give the
// lock back, or the pool's display would stay frozen.
TEST_F(EventJettonsTest, AReloadDuringAFlightStillUnlocksThePool) {
    Start();
    Cache({5});
    CompleteLoading();
    Frame();
    ASSERT_EQ(Pool().LockCount(), 1);

    // The reload tears the emitters down: they answer landed, and the flight ends.
    reloading = true;
    *screen.landed = true;
    Frame();
    EXPECT_EQ(Pool().LockCount(), 0);
    EXPECT_EQ(Pool().Value(), BigInteger(5));

    // A scene that goes while a flight waits gives its lock back too.
    reloading = false;
    *screen.landed = false;
    Cache({4});
    Frame();
    ASSERT_EQ(Pool().LockCount(), 1);
    // The 4 was added to the pool at takeoff, so disposing in mid-flight keeps the total at 5 + 4
    // = 9.
    service->Dispose();
    EXPECT_EQ(Pool().LockCount(), 0);
    EXPECT_EQ(Pool().Value(), BigInteger(9));
    *screen.landed = true;
    RunFrames(2);
    // Landing after the dispose reports nothing, so only the first flight's 5 was received.
    EXPECT_EQ(received, std::vector<BigInteger>{BigInteger(5)});
}

// In a live event the pool is emptied into the mode's jettons on a late tick. An empty pool
// reports no spending, and 120 is moved once: the next frame finds 0 and adds nothing.
TEST_F(EventJettonsTest, InTheLiveEventThePoolGoesIntoTheEventsJettons) {
    mainMode = false;
    Start();
    CompleteLoading();
    SetPool(0);
    // The mode may start with jettons of its own, so the check compares against this balance.
    const BigInteger before = mode.JettonReadOnly().Value();
    Frame();
    EXPECT_TRUE(spent.empty());

    SetPool(120);
    Frame();
    EXPECT_EQ(spent, std::vector<BigInteger>{BigInteger(120)});
    EXPECT_EQ(Pool().Value(), BigInteger(0));
    EXPECT_EQ(mode.JettonReadOnly().Value(), before + BigInteger(120));
    Frame();
    EXPECT_EQ(spent.size(), 1U);
}

// When another event becomes available, the pool takes over its id if the event is unlocked and
// the player's level is high enough. It is emptied only if two events have been started: with just
// e1 started the 50 carry over to e2, with e1 and e2 started they become 0. A refused event leaves
// both amount and id alone.
TEST_F(EventJettonsTest, ANewEventTakesThePoolAndEmptiesItOnlyAfterTwoStartedEvents) {
    struct Case {
        const char* name;
        std::vector<std::string> started;
        events::EventState state;
        bool unlocked;
        std::int64_t pool;
        std::string eventId;
    };
    for (const Case& c :
         {Case{"one started event", {"e1"}, events::EventState::ReadyToPlay, true, 50, "e2"},
          Case{"two started events", {"e1", "e2"}, events::EventState::ComingSoon, true, 0, "e2"},
          Case{"level too low",
               {"e1", "e2"},
               events::EventState::EventActiveButPlayerLevelIsLow,
               true,
               50,
               "e1"},
          Case{"not unlocked", {"e1", "e2"}, events::EventState::ReadyToPlay, false, 50, "e1"}}) {
        SCOPED_TRACE(c.name);
        if (service) {
            service->Dispose();
            generator->Dispose();
        }
        // The previous row ended on e2, so the property goes back to Main to make e2 a new value
        // again. This happens after the old service is disposed, so it does not react.
        availableEvent.SetValue("Main");
        global.Statistics().ReadWrite().StartedEventIDs = c.started;
        eventState = c.state;
        eventUnlocked = c.unlocked;
        SetPool(50, "e1");
        Start();
        availableEvent.SetValue("e2");
        EXPECT_EQ(Pool().Value(), BigInteger(c.pool));
        EXPECT_EQ(Pool().EventId.value_or(""), c.eventId);
    }
    // The pool's own event is left alone.
    askedUnlocked.clear();
    // The last row's service is still running and its pool still belongs to e1. Neither Main nor
    // e1 may lead to an unlock question.
    availableEvent.SetValue("Main");
    availableEvent.SetValue("e1");
    EXPECT_TRUE(askedUnlocked.empty());
}

// Goes through each trigger in turn for a locked player: the end of loading, a late tick with a
// cached entry, and a new event. The pool keeps its 30 and its id, and loading is not even marked
// complete.
TEST_F(EventJettonsTest, GroupAPlayersNeverFlyNorSpend) {
    Start(config::AbTestGroup::A);
    Cache({5});
    SetPool(30, "e1");
    offlineIncome.OnNext(true);
    RunFrames(30);
    Frame();
    availableEvent.SetValue("e2");
    EXPECT_FALSE(service->IsLoadingComplete());
    EXPECT_TRUE(screen.origins.empty());
    EXPECT_EQ(Pool().Value(), BigInteger(30));
    EXPECT_EQ(Pool().EventId.value_or(""), "e1");
}

}  // namespace
}  // namespace tobrins::meta::jettons
