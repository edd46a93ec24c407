/*
 * Tests the queue of free chests: how it is filled, how chests are taken and replaced, and how
 * chest ids are drawn by weight. Refreshing the queue draws ids through the formula engine, rolls
 * contents for chests whose time has come, and updates the reactive values the tests read. Taking
 * a chest appends one that becomes available a recovery time later. The tests move the fixture's
 * clock and the shared configs, then check both the saved queue and the shown values.
 */
#include "balance/FreeChestInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TimedServicesTestSupport.h"
#include "events/EventsService.h"
#include "meta/chests/IChestContentInfo.h"
#include "platform/log/LogLevel.h"
#include "platform/reactive/ReactiveProperty.h"

namespace tobrins::balance {
namespace {

using userdata::FreeChestData;

// Added to now to predict TimeUtc, hence 64 bits; the config field takes the same number as 32
// bits.
constexpr std::int64_t Recovery = 600;

// Contents that name the chest, so a test can tell which roll belongs to which chest.
class FakeChestContent final : public meta::chests::IChestContentInfo {
public:
    // Recording each call lets the tests count rolls: a chest whose rewards are already set must
    // not appear here a second time.
    config::ChestRewards GetRewards(const std::string& chestId) override {
        rolled.push_back(chestId);
        return {};
    }
    // The total is the length of the id, 6 for "wooden" and 4 for "iron", so the states of these
    // two chests differ.
    config::ChestState GetChestState(const std::string& chestId) override {
        config::ChestState state;
        state.Elixir.Total = static_cast<std::int64_t>(chestId.size());
        return state;
    }

    std::vector<std::string> rolled;
};

// Builds the tested object over the fixture's user data, configs and engine, with two switches a
// test can flip: levelLoaded and reloading.
class FreeChestInfoTest : public test_support::TimedServicesFixture {
protected:
    // The member info is constructed before this body runs, so it has to read the limits and
    // formulas when it uses them. The tests rely on that when they change configs_ later.
    FreeChestInfoTest() {
        configs_.Parameters.MaxFreeChestAmount = 3;
        configs_.Parameters.MaxAdsChestsAmount = 2;
        configs_.Parameters.RecoveryTimeOfOneFreeChest = static_cast<std::int32_t>(Recovery);
        configs_.FreeChest.DefaultChestId = "wooden";
        // Only "iron" can be drawn.
        configs_.FreeChest.Formulas.insert_or_assign("wooden", "0");
        // The chosen weights make every draw certain: with 0 against 1, "iron" wins each time, and
        // "wooden" appears only where the default id is used.
        configs_.FreeChest.Formulas.insert_or_assign("iron", "1");
        configs_.Chests.insert_or_assign("wooden", config::ChestConfig{});
        configs_.Chests.insert_or_assign("iron", config::ChestConfig{});
    }
    ~FreeChestInfoTest() override {
        // Dispose comes first so that no tick reaches info while the fixture is being torn down.
        info.Dispose();
        // The event id is static, and a test here switches it to "Event1"; without this the next
        // test would start inside that event.
        events::EventsService::SetCurrentEventId("Main");
    }

    const std::vector<FreeChestData>& Queue() { return info.FreeChestQueue(); }
    std::vector<std::string> QueueIds() {
        std::vector<std::string> ids;
        for (const FreeChestData& chest : Queue()) {
            // A chest without an id shows as "?", so it stays visible in a comparison instead of
            // shortening the list.
            ids.push_back(chest.ChestId.value_or("?"));
        }
        return ids;
    }

    FakeChestContent content;
    platform::reactive::ReactiveProperty<bool> levelLoaded{true};
    bool reloading = false;
    // Declared after content, levelLoaded and reloading because it is built from them; members are
    // destroyed in reverse, so info also goes before them.
    FreeChestInfo info{UserData().Shop(),
                       ticker,
                       configs_.Parameters,
                       configs_.Chests,
                       configs_.FreeChest,
                       UserData().ChestHistory(),
                       content,
                       Engine(),
                       levelLoaded.AsReadOnly(),
                       [this] { return reloading; }};
};

TEST_F(FreeChestInfoTest, FirstMainRefreshQueuesFreeAndAdChestsAllAvailable) {
    info.RefreshQueue();

    // The queue holds both limits together, 3 free + 2 ad = 5. The first chest ever is the default
    // "wooden", the other four are drawn by weight.
    EXPECT_EQ(QueueIds(), (std::vector<std::string>{"wooden", "iron", "iron", "iron", "iron"}));
    for (const FreeChestData& chest : Queue()) {
        EXPECT_LE(chest.TimeUtc, now);
        EXPECT_TRUE(chest.Rewards.has_value());
        ASSERT_TRUE(chest.State.has_value());
    }
    EXPECT_EQ(content.rolled.size(), 5U);
    EXPECT_EQ(info.FreeChestCount().Value(), 3);
    EXPECT_TRUE(info.IsFreeChestAvailable().Value());
    // The ad reserve is full, yet no ad chest is offered while a free one can still be taken.
    EXPECT_FALSE(info.IsAdChestAvailable().Value());
    EXPECT_TRUE(info.IsFreeChestsCountMaximum().Value());
    EXPECT_TRUE(info.IsAdsChestsCountMaximum().Value());
    EXPECT_EQ(info.TimeUntilNextAvailableChest().Value(), 0);
    EXPECT_EQ(info.NextFreeChest().Value().Id, std::optional<std::string>("wooden"));

    // An idle refresh rolls nothing again.
    info.RefreshQueue();
    EXPECT_EQ(content.rolled.size(), 5U);
}

// With limits 1 and 2 the queue has 3 chests. The free count is the available ones less the ad
// reserve: 3 - 2 = 1 at first, then 2 - 2 = 0 after one is taken, and only then does the ad chest
// become available.
TEST_F(FreeChestInfoTest, TakingChestsEatsIntoTheFreeOnesBeforeTheAdReserve) {
    configs_.Parameters.MaxFreeChestAmount = 1;
    info.RefreshQueue();
    ASSERT_EQ(Queue().size(), 3U);
    EXPECT_EQ(info.FreeChestCount().Value(), 1);
    EXPECT_TRUE(info.IsFreeChestAvailable().Value());
    EXPECT_FALSE(info.IsAdChestAvailable().Value());

    const std::optional<FreeChestData> taken = info.DequeueFreeChest();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->ChestId, std::optional<std::string>("wooden"));
    EXPECT_TRUE(taken->Rewards.has_value());

    // The new chest follows now, not the old chests' times in the past.
    ASSERT_EQ(Queue().size(), 3U);
    EXPECT_EQ(Queue().back().TimeUtc, now + Recovery);
    // Rewards are rolled once a chest becomes available, so the waiting one has none yet.
    EXPECT_FALSE(Queue().back().Rewards.has_value());
    EXPECT_EQ(info.FreeChestCount().Value(), 0);
    EXPECT_FALSE(info.IsFreeChestAvailable().Value());
    EXPECT_TRUE(info.IsAdChestAvailable().Value());
    EXPECT_EQ(info.TimeUntilNextAvailableChest().Value(), Recovery);
    EXPECT_EQ(info.GetNextFreeChestsTimeUtc(), (std::vector<std::int64_t>{now + Recovery}));

    // A second chest taken at once queues behind the first new one.
    ASSERT_TRUE(info.DequeueFreeChest().has_value());
    // Each new chest is timed from the last one still waiting: the first at now + 600, the second
    // at now + 1200.
    EXPECT_EQ(Queue().back().TimeUtc, now + 2 * Recovery);
    // Only the last MaxFreeChestAmount upcoming times are planned.
    EXPECT_EQ(info.GetNextFreeChestsTimeUtc(), (std::vector<std::int64_t>{now + 2 * Recovery}));
}

// Outside "Main" there is no ad reserve and no default first chest: the queue has only the 3 free
// places, and the first id is already drawn by weight. Once those are taken, neither kind is
// available.
TEST_F(FreeChestInfoTest, InAnEventEveryAvailableChestIsFree) {
    events::EventsService::SetCurrentEventId("Event1");
    info.RefreshQueue();
    EXPECT_EQ(QueueIds(), (std::vector<std::string>{"iron", "iron", "iron"}));
    EXPECT_EQ(info.FreeChestCount().Value(), 3);
    EXPECT_FALSE(info.IsAdChestAvailable().Value());

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(info.DequeueFreeChest().has_value());
    }
    EXPECT_EQ(info.FreeChestCount().Value(), 0);
    EXPECT_FALSE(info.IsFreeChestAvailable().Value());
    EXPECT_FALSE(info.IsAdChestAvailable().Value());
}

TEST_F(FreeChestInfoTest, PickingAnIdResetsItsCounterAndRaisesTheOthers) {
    configs_.FreeChest.Formulas.clear();
    configs_.FreeChest.Formulas.insert_or_assign("A", "1");
    configs_.FreeChest.Formulas.insert_or_assign("B", "0");
    // "A" starts at 4 so that its reset to 0 shows; "B" has no entry and must count up from zero
    // to 1.
    UserData().ChestHistory().ReadWrite().FreeChestCounters.insert_or_assign("A", 4);
    FreeChestId ids{configs_.FreeChest, UserData().ChestHistory(), Engine()};

    EXPECT_EQ(ids.GetNextChestId(false), "A");
    const auto& counters = UserData().ChestHistory().ReadOnly().FreeChestCounters();
    EXPECT_EQ(counters.find("A")->second, 0);
    EXPECT_EQ(counters.find("B")->second, 1);

    ids.ClearHistory();
    EXPECT_TRUE(UserData().ChestHistory().ReadOnly().FreeChestCounters().empty());
}

// The counter of "rare" before the five picks is 0, 1, 2, 3, 0. Below 3 its weight is 0, the total
// is 0 and the default "wooden" is given; at 3 it is drawn and its counter starts over.
TEST_F(FreeChestInfoTest, WeightsReadTheCounterAndFallBackToTheDefaultAtZero) {
    configs_.FreeChest.Formulas.clear();
    // Only a chest not given for three picks can be drawn.
    configs_.FreeChest.Formulas.insert_or_assign("rare", "counter >= 3 ? 1.0 : 0.0");
    FreeChestId ids{configs_.FreeChest, UserData().ChestHistory(), Engine()};

    std::vector<std::string> picks;
    for (int i = 0; i < 5; ++i) {
        picks.push_back(ids.GetNextChestId(false));
    }
    EXPECT_EQ(picks, (std::vector<std::string>{"wooden", "wooden", "wooden", "rare", "wooden"}));
}

// A negative result and a formula that cannot be evaluated both weigh 0 and are logged under the
// chest's id. "iron" alone has weight, so twenty draws must all give it.
TEST_F(FreeChestInfoTest, BrokenWeightFormulasCountAsZero) {
    configs_.FreeChest.Formulas.clear();
    configs_.FreeChest.Formulas.insert_or_assign("negative", "-5.0");
    configs_.FreeChest.Formulas.insert_or_assign("broken", "noSuchName + 1");
    configs_.FreeChest.Formulas.insert_or_assign("iron", "1");
    FreeChestId ids{configs_.FreeChest, UserData().ChestHistory(), Engine()};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ids.GetNextChestId(false), "iron");
    }
    EXPECT_TRUE(log_.Contains("negative", platform::log::LogLevel::Error));
    EXPECT_TRUE(log_.Contains("broken", platform::log::LogLevel::Error));
}

// Either condition alone holds the refresh back: first no loaded level, then a reload in progress.
// The queue fills on the first second where both allow it.
TEST_F(FreeChestInfoTest, SecondTickRefreshesOnlyWithALoadedLevelAndNoReload) {
    info.Initialize();
    levelLoaded.SetValue(false);
    Second();
    EXPECT_TRUE(Queue().empty());

    levelLoaded.SetValue(true);
    reloading = true;
    Second();
    EXPECT_TRUE(Queue().empty());

    reloading = false;
    Second();
    EXPECT_EQ(Queue().size(), 5U);

    info.Dispose();
    ASSERT_TRUE(info.DequeueFreeChest().has_value());
    const std::int64_t lastTime = Queue().back().TimeUtc;
    // Ten past the last chest's time, so a refresh that still ran would roll its rewards.
    now = lastTime + 10;
    Second();
    EXPECT_FALSE(Queue().back().Rewards.has_value());  // no refresh after Dispose
}

TEST_F(FreeChestInfoTest, LevelLoadReplacesChestsTheConfigNoLongerKnows) {
    info.RefreshQueue();
    auto& queue = UserData().Shop().ReadWrite().FreeChestQueue;
    // Covers both ways an id can be invalid: one absent from the chest config and one not set at
    // all.
    queue[1].ChestId = "retired";
    queue[2].ChestId.reset();

    info.OnLevelLoaded();
    EXPECT_EQ(QueueIds(), (std::vector<std::string>{"wooden", "iron", "iron", "iron", "iron"}));
    EXPECT_TRUE(Queue()[1].Rewards.has_value());  // rolled anew for the new id
    // The 5 rolls of the first refresh plus one for each of the 2 replaced chests; the valid
    // chests keep their rewards.
    EXPECT_EQ(content.rolled.size(), 7U);
}

TEST_F(FreeChestInfoTest, TutorialActionsResetLockAndUnlockTheQueue) {
    info.RefreshQueue();
    // Locking moves the last chest one recovery time ahead and drops its rewards. Four stay
    // available, and less the reserve of 2 that leaves 2 free.
    info.LockTheNewestChest();
    EXPECT_EQ(Queue().back().TimeUtc, now + Recovery);
    EXPECT_FALSE(Queue().back().Rewards.has_value());
    EXPECT_EQ(info.FreeChestCount().Value(), 2);

    info.UnlockAllChests();
    EXPECT_EQ(info.FreeChestCount().Value(), 3);
    EXPECT_TRUE(Queue().back().Rewards.has_value());

    info.ResetQueue();
    EXPECT_EQ(QueueIds(), (std::vector<std::string>{"wooden", "iron", "iron", "iron", "iron"}));
    EXPECT_EQ(info.FreeChestCount().Value(), 3);
}

// With both limits at 0 the queue stays empty, and taking a chest gives an empty optional and an
// error.
TEST_F(FreeChestInfoTest, NoChestToTakeWhenNoneAreConfigured) {
    configs_.Parameters.MaxFreeChestAmount = 0;
    configs_.Parameters.MaxAdsChestsAmount = 0;
    EXPECT_FALSE(info.DequeueFreeChest().has_value());
    EXPECT_TRUE(log_.Contains("No free chest to take", platform::log::LogLevel::Error));
    EXPECT_FALSE(info.NextFreeChest().Value().Id.has_value());
}

}  // namespace
}  // namespace tobrins::balance
