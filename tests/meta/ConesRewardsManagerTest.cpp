/*
 * Drives the cones reward line through its whole life: start in a gap between events, claims, end,
 * closing and the choice of the next line. Start wires a ConesRewardsManager to real user data and
 * to fakes for the clock, the calendar, the field and the payments. Tests then move now, send a
 * tick with Second or change eventState, and the manager reacts by writing the saved data and
 * emitting signals that the fixture records. Saved data must be prepared before Start when a test
 * is about start-up, since initializing already checks the line.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/MiniGameEvents.h"
#include "common/ServerTime.h"
#include "config/ConesConfig.h"
#include "config/EventsConfig.h"
#include "events/EventState.h"
#include "meta/RewardsTestSupport.h"
#include "meta/cones/ConesRewardLineInfoProvider.h"
#include "meta/cones/ConesRewardsManager.h"
#include "meta/cones/EventsTimerForConesGenerator.h"
#include "meta/cones/IConesOnField.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::meta::cones {
namespace {

using events::EventState;
using platform::numeric::BigInteger;
using State = ConesRewardState;

// The cones lying on the field, as a number.
class FakeConesOnField final : public IConesOnField {
public:
    // While this is false the manager must hold back the crediting at a line's end.
    bool IsLevelLoaded() const override { return loaded; }
    BigInteger RemoveAllCones() override {
        BigInteger taken = onField;
        onField = 0;
        // Counted apart from the amount, so that a test can tell "not called" from "called on an
        // empty field".
        ++removals;
        return taken;
    }

    bool loaded = true;
    BigInteger onField{0};
    int removals = 0;
};

// The amount is ten times the number, as text, so a payment can be traced to its reward: number 2
// pays "20".
config::ConesRewardConfig Reward(std::int32_t number, std::int64_t cones) {
    config::ConesRewardConfig reward;
    reward.RewardType = config::UniversalRewardType::Gem;
    reward.Amount = std::to_string(number * 10);
    reward.ConesAmount = cones;
    reward.RewardNumber = number;
    return reward;
}

config::ConesLineOfAwards Line(const std::string& id,
                               const std::vector<std::pair<std::int32_t, std::int64_t>>& rewards) {
    config::ConesLineOfAwards line;
    line.Id = id;
    // Rewards are added in the order given, not sorted by number; the tests on ties and on
    // document order depend on it.
    for (const auto& [number, cones] : rewards) {
        line.RewardsConfig.Set(number, Reward(number, cones));
    }
    line.MinTimer = 10;
    line.MaxTimer = 20;
    return line;
}

config::EventConfig Event(const std::string& id, std::int64_t start, std::int64_t end) {
    config::EventConfig event;
    event.Id = id;
    event.StartDate = start;
    event.EndDate = end;
    return event;
}

// A saved file's text without its white space.
std::string Compact(const std::optional<std::string>& text) {
    // Lets a test search for a pair such as "value":290 however the file is laid out. A file that
    // is missing gives an empty text, so such a search fails.
    std::string compact;
    for (const char c : text.value_or(std::string())) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            compact.push_back(c);
        }
    }
    return compact;
}

// The calendar: e1 ends at 200000 and e2 starts at 300000; e2 ends at 400000 and e3 starts at 500000.
constexpr std::int64_t SceneStart = 100000;
// 100000 + 172800 (48 hours in seconds) = 272800. This lies between the end of e1 at 200000 and
// the start of e2 at 300000, so a test that runs past the default end lands in the gap after e1.
constexpr std::int64_t DefaultEnd = SceneStart + 172800;

// The manager keeps plain pointers to mode, gaps and field, and lambdas that read other members,
// so it is declared after them and destroyed before them. The subscriptions come after the manager
// and go first.
class ConesRewardsManagerTest : public userdata::test_support::SaverFixture {
protected:
    ConesRewardsManagerTest() {
        // The time source is global and captures this fixture, hence the reset in the destructor:
        // otherwise later code would call into a destroyed object.
        common::ServerTime::SetCurrentUtcSource([this] { return now; });
        // Both are level numbers, one above the saved level. The start is included and the end is
        // not: saved levels 2 to 48 are inside.
        config.StartLevel = 3;
        config.EndLevel = 50;
        // Three lines with the same thresholds, so a test of the rotation differs in the line's id
        // alone.
        for (const char* id : {"a", "b", "c"}) {
            config.Lines.insert_or_assign(id, Line(id, {{1, 100}, {2, 250}, {3, 600}}));
        }
        events.insert_or_assign("e1", Event("e1", 150000, 200000));
        events.insert_or_assign("e2", Event("e2", 300000, 400000));
        events.insert_or_assign("e3", Event("e3", 500000, 600000));
    }
    ~ConesRewardsManagerTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    // Builds the scene's services (the default gap is timed now) and starts the manager.
    void Start(bool initialize = true) {
        gaps = std::make_unique<EventsTimerForConesGenerator>(EventsTimerForConesGenerator::Services{
            [this] { return &events; }, [this] { return eventState.Value(); }});
        // The gaps must be ready before the manager is initialized, because its first check
        // already asks for the current one.
        gaps->Initialize();
        ConesRewardsManager::Services services;
        services.ConesData = &mode.ConesData();
        services.Cones = &mode;
        services.AbTests = &global.AbTestData();
        services.Config = [this] { return &config; };
        services.PremiumConfigs = [this] { return &premiums; };
        services.PlayerLevel = [this] { return level; };
        services.IsMainMode = [] { return true; };
        services.IsReloading = [this] { return reloading; };
        services.SecondPassed = seconds.AsObservable();
        services.EventState = [this] { return eventState.Value(); };
        // The property serves as value and as signal: setting eventState makes an initialized
        // manager check its line without a tick.
        services.EventStateUpdated = eventState;
        services.Gaps = gaps.get();
        services.Field = &field;
        // Records the reward instead of paying it, so the user's resources do not change with a
        // claim.
        services.GiveReward = [this](const rewards::UniversalRewardConfig& reward) {
            paid.push_back(reward);
            return ConesRewardsManager::PaidReport(
                rewards::RewardGetAnalyticsData{reward.Source, "gem", "1"});
        };
        // Takes the reward by value because a coroutine may outlive its caller's argument. This is
        // the path of claims with a popup and has a list of its own, so tests can tell the two
        // paths apart.
        services.GiveRewardAsync = [this](rewards::UniversalRewardConfig reward)
            -> platform::task::Task<ConesRewardsManager::PaidReport> {
            paidWithPopup.push_back(reward);
            co_return rewards::RewardGetAnalyticsData{reward.Source, "gem", "1"};
        };
        manager = std::make_unique<ConesRewardsManager>(std::move(services));
        // Subscribing comes before Initialize: the first line may be activated during that call,
        // and its signal would be missed afterwards.
        subscriptions.Add(manager->LineActivated().Subscribe(
            [this](const NewLineData& data) { activated.push_back(data); }));
        subscriptions.Add(manager->BeforeLineClosed().Subscribe(
            [this](const userdata::CurrentConesRewardLine& line) { closed.push_back(line); }));
        subscriptions.Add(manager->TimerEnd().Subscribe([this] { ++timerEnds; }));
        subscriptions.Add(manager->LogicMigrated().Subscribe([this] { ++migrations; }));
        subscriptions.Add(manager->Redraw().Subscribe([this] { ++redraws; }));
        subscriptions.Add(manager->RewardsIssuedStream().Subscribe(
            [this](const ConeRewardsAnalyticData& data) { issued.push_back(data.RewardNumber); }));
        // Passing false leaves the start-up checks out, so a test can call a single method of the
        // manager on prepared data.
        if (initialize) {
            manager->Initialize();
        }
    }

    void Second() { seconds.OnNext({}); }
    const userdata::ConesUserData& Data() { return mode.ConesData().ReadOnly(); }
    const userdata::CurrentConesRewardLine& CurrentLine() { return Data().Line(); }
    BigInteger Held() { return mode.ConeResource().ReadOnly().Value(); }
    void SetHeld(std::int64_t cones) { mode.ConeResource().ReadWrite().ResetWithRedraw(BigInteger(cones)); }
    // Marks rewards as claimed directly in the saved data, with no payment, signal or closing of
    // the line.
    void Claim(std::vector<std::int32_t> numbers) {
        mode.ConesData().ReadWrite().CurrentLine.ClaimedBase = std::move(numbers);
    }
    // A running line as a saved file would bring it.
    void SaveLine(const std::string& id, const std::string& eventId, std::int64_t end, bool firstEnded) {
        // Written past the manager, so no activation is recorded. The firstEnded flag decides
        // whether the line belongs to the default gap or to the calendar.
        auto& data = mode.ConesData().ReadWrite();
        data.CurrentLine.Line = id;
        data.CurrentLine.StartFromEventEndId = eventId;
        data.CurrentLine.EndTimestamp = end;
        data.WasFirstConeEventEnd = firstEnded;
    }

    std::int64_t now = SceneStart;
    std::int32_t level = 2;  // level number 3
    bool reloading = false;
    config::ConesConfig config;
    config::ConesPremiumConfigs premiums;
    config::EventsConfig events;
    // An event is running by default, so no calendar gap can start a line until a test changes
    // this state; the default gap is not held back by it.
    platform::reactive::ReactiveProperty<EventState> eventState{EventState::ReadyToPlay};
    platform::reactive::Subject<platform::reactive::Unit> seconds;
    FakeConesOnField field;

    state::SpecificConfigContainer configs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    state::UserDataContainer mode{configs, saver_, global, globalConfigs};
    rewards::test_support::RecordingAnalytics analytics;
    analytics::MiniGameEvents miniGames{analytics};
    // The real giver, used for cones collected from the field; it decides between the held and the
    // set-aside amount by the data passed to it.
    rewards::ResourceGiver giver{analytics, mode, global, mode,   global,   global,
                                 global,    mode, global, global, miniGames};

    std::unique_ptr<EventsTimerForConesGenerator> gaps;
    std::unique_ptr<ConesRewardsManager> manager;
    platform::reactive::CompositeDisposable subscriptions;
    std::vector<NewLineData> activated;
    std::vector<userdata::CurrentConesRewardLine> closed;
    std::vector<rewards::UniversalRewardConfig> paid;
    std::vector<rewards::UniversalRewardConfig> paidWithPopup;
    std::vector<std::int32_t> issued;
    int timerEnds = 0;
    int migrations = 0;
    int redraws = 0;
};

// The first line runs in the default gap whatever the live events do, and starts from no cones.
TEST_F(ConesRewardsManagerTest, TheFirstLineRunsFortyEightHoursFromTheSceneStart) {
    // Both leftovers, 9 set aside and 4 held, must be gone once the first line starts.
    mode.ConeResource().ReadWrite().Cached = 9;
    SetHeld(4);
    Start();

    ASSERT_EQ(activated.size(), 1u);
    EXPECT_EQ(CurrentLine().Line, "a");
    EXPECT_EQ(CurrentLine().StartFromEventEndId, "Default");
    EXPECT_EQ(CurrentLine().EndTimestamp, DefaultEnd);
    EXPECT_EQ(CurrentLine().Timer, (userdata::EventTimer{"Default", "Default", SceneStart, DefaultEnd}));
    EXPECT_EQ(activated[0].Line, CurrentLine());
    EXPECT_TRUE(Data().IsCanSpawnCones);
    EXPECT_EQ(Held(), 0);
    EXPECT_EQ(mode.ConeResource().ReadOnly().Data().Cached, 0);

    // Later checks keep the running line.
    now += 3600;
    // At 103600 the line still has most of its time until 272800, so a tick must neither restart
    // nor replace it.
    Second();
    EXPECT_EQ(activated.size(), 1u);
}

TEST_F(ConesRewardsManagerTest, TheMechanicRunsFromTheStartLevelUntilTheEndLevel) {
    struct Case {
        std::int32_t savedLevel;
        bool unlocked;
    };
    // The cases sit on both sides of each border: saved level 1 is number 2, just below the start
    // of 3, and saved level 49 is number 50, the excluded end.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{48, true}, Case{49, false}}) {
        level = c.savedLevel;
        Start(false);
        EXPECT_EQ(manager->IsMechanicUnlocked(), c.unlocked) << c.savedLevel;
        EXPECT_EQ(manager->IsHideMechanicState(), !c.unlocked) << c.savedLevel;
        manager->CheckLineState();
        EXPECT_EQ(Data().HasActiveLine(), c.unlocked) << c.savedLevel;
        // Dropping the line instead of closing it leaves the history empty, so the default gap can
        // serve the next case again.
        mode.ConesData().ReadWrite().CurrentLine = {};
    }

    // A running line runs to its end past the end level.
    level = 2;
    Start();
    level = 49;
    // A running line keeps the mechanic visible although the level no longer allows a new one.
    EXPECT_FALSE(manager->IsHideMechanicState());
    EXPECT_FALSE(manager->IsCommonActiveState());
    Second();
    EXPECT_EQ(CurrentLine().Line, "a");

    config.Lines = {};
    // With no lines configured the mechanic is hidden even though the saved data still holds line
    // "a".
    EXPECT_TRUE(manager->IsHideMechanicState());
}

TEST_F(ConesRewardsManagerTest, RewardStatesFollowTheConesHeldAndTheClaims) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int32_t, std::int64_t>> rewards;
        std::int64_t held;
        std::vector<std::int32_t> claimed;
        ConesRewardsManager::RewardStates states;
        std::int64_t countForNext;
    };
    // Claimed comes first, then reached (held at or above the count), and of the rest one is the
    // next reward. In "one claimed, one reached" 250 held cones meet the count of reward 2
    // exactly, so it is to claim, and reward 3 is next with 600. If no reward is next, the last
    // reward's count is returned, as with 900 held and both rewards reached: 250.
    const std::vector<Case> cases{
        {"nothing held",
         {{1, 100}, {2, 250}, {3, 600}},
         0,
         {},
         {{1, State::NextReward}, {2, State::NotClaimed}, {3, State::NotClaimed}},
         100},
        {"one claimed, one reached",
         {{1, 100}, {2, 250}, {3, 600}},
         250,
         {1},
         {{1, State::Claimed}, {2, State::NeedToClaim}, {3, State::NextReward}},
         600},
        {"a tie goes to the lower number",
         {{1, 100}, {2, 100}},
         50,
         {},
         {{1, State::NextReward}, {2, State::NotClaimed}},
         100},
        {"numbers out of document order",
         {{3, 100}, {1, 100}, {2, 40}},
         50,
         {},
         {{1, State::NextReward}, {2, State::NeedToClaim}, {3, State::NotClaimed}},
         100},
        {"the fewest further cones, not the lowest number",
         {{1, 600}, {2, 300}},
         0,
         {},
         {{1, State::NotClaimed}, {2, State::NextReward}},
         300},
        {"reached but unclaimed stays to claim",
         {{1, 100}, {2, 250}},
         900,
         {},
         {{1, State::NeedToClaim}, {2, State::NeedToClaim}},
         250},
        {"all claimed: the last reward's count",
         {{1, 100}, {2, 250}},
         300,
         {1, 2},
         {{1, State::Claimed}, {2, State::Claimed}},
         250},
    };
    // The claims belong to the running line, so one must be active before the cases write to it.
    Start();
    for (const Case& c : cases) {
        const config::ConesLineOfAwards line = Line("a", c.rewards);
        config.Lines.insert_or_assign("a", line);
        // Set anew for each case, because the states are worked out on request from the cones held
        // now.
        SetHeld(c.held);
        Claim(c.claimed);
        const auto states = manager->GetStateOfRewards(line);
        EXPECT_EQ(states, c.states) << c.name;
        EXPECT_EQ(ConesRewardsManager::GetCountForNextReward(states, line), c.countForNext) << c.name;
    }
}

TEST_F(ConesRewardsManagerTest, AClaimPaysOnceWithTheConesSource) {
    Start();
    // 260 cones cover the rewards at 100 and 250, so number 2 can be claimed while 1 is still
    // waiting.
    SetHeld(260);
    manager->GiveRewards(2);
    // The second call finds the number among the claims and must pay nothing and emit nothing.
    manager->GiveRewards(2);
    manager->GiveRewards(7);  // not on the line

    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].Source, "cones");
    // Reward 2 carries the amount "20", passed on as the formula.
    EXPECT_EQ(paid[0].ValueFormula, std::optional<std::string>("20"));
    EXPECT_FLOAT_EQ(paid[0].Multiplier, 1.0F);
    EXPECT_EQ(issued, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(CurrentLine().ClaimedBase, (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(manager->IsClaimed(2));
    EXPECT_EQ(manager->GetStateOfRewards(config.Lines.at("a")).at(2), State::Claimed);
}

// Drops stop once the cones held cover the line's largest reward, or that reward is claimed.
TEST_F(ConesRewardsManagerTest, EnoughConesForAllRewardsLooksAtTheLargestReward) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int32_t, std::int64_t>> rewards;
        std::vector<std::int32_t> claimed;
        std::int64_t cones;
        bool enough;
    };
    // At 599 the largest reward of 600 is out of reach, so drops go on although the two smaller
    // ones are claimed. Once the largest is claimed, even 0 cones are enough. Among equal counts
    // the first one added decides, so with 2 listed before 1 a claim of 1 does not stop the drops.
    const std::vector<Case> cases{
        {"below the largest", {{1, 100}, {2, 600}, {3, 250}}, {1, 3}, 599, false},
        {"at the largest", {{1, 100}, {2, 600}, {3, 250}}, {}, 600, true},
        {"the largest claimed", {{1, 100}, {2, 600}, {3, 250}}, {2}, 0, true},
        {"of equal largest, the first in the config counts", {{2, 600}, {1, 600}}, {2}, 0, true},
        {"of equal largest, the first in the config counts, unclaimed", {{2, 600}, {1, 600}}, {1}, 0, false},
        {"a line without rewards", {}, {}, 0, true},
    };
    Start();
    for (const Case& c : cases) {
        config.Lines.insert_or_assign("a", Line("a", c.rewards));
        Claim(c.claimed);
        // The amount is an argument, independent of the cones held, so the question can be asked
        // about a total not yet credited.
        EXPECT_EQ(manager->IsEnoughConesForAllAwards(BigInteger(c.cones)), c.enough) << c.name;
    }

    // Without a line there is nothing to drop for.
    mode.ConesData().ReadWrite().CurrentLine = {};
    EXPECT_TRUE(manager->IsEnoughConesForAllAwards(BigInteger(0)));
    std::vector<config::ConesRewardConfig> waiting;
    // With no line, both questions about rewards answer no: nothing waits, and nothing counts as
    // fully claimed either.
    EXPECT_FALSE(manager->TryGetNotClaimedRewards(waiting));
    EXPECT_FALSE(manager->IsAllRewardsClaimed());

    // A line whose id left the config counts as covered, and says so.
    mode.ConesData().ReadWrite().CurrentLine.Line = "gone";
    EXPECT_TRUE(manager->IsEnoughConesForAllAwards(BigInteger(0)));
    EXPECT_FALSE(manager->IsAllRewardsClaimed());
    EXPECT_TRUE(log_.Contains("Cones> Has active line with id gone,but cannot get config from balance",
                              platform::log::LogLevel::Error));
    // Taken after the error has been logged once; the ticks that follow must not repeat it each
    // second.
    const std::size_t errors = log_.Count(platform::log::LogLevel::Error);
    Second();
    Second();
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), errors);
}

// Reached rewards hold the line open past its end: the field's cones are credited and saved with
// the line, drops stop, and the line closes once they are claimed; unreached rewards are lost.
TEST_F(ConesRewardsManagerTest, TheEndWaitsForReachedRewardsThenClosesTheLine) {
    Start();
    // 250 cones reach rewards 1 and 2. With the 40 from the field the total is 290, still short of
    // 600, so reward 3 stays unreached.
    SetHeld(250);
    field.onField = 40;
    // One second past the end, so the next tick sees the line as over.
    now = DefaultEnd + 1;
    Second();

    EXPECT_EQ(timerEnds, 1);
    EXPECT_EQ(Held(), 290);
    EXPECT_EQ(field.onField, 0);
    EXPECT_TRUE(Data().IsPreFinalState());
    EXPECT_TRUE(Data().HasActiveLine());
    EXPECT_TRUE(manager->IsWaitState());
    EXPECT_TRUE(manager->IsNeedToCacheCones());
    EXPECT_EQ(redraws, 1);

    // A crash now loses nothing: the credited cones are asked to be saved with the line's state.
    saver_.ForceSave();
    EXPECT_NE(Compact(Read(MainFile("cones.json"))).find("\"value\":290"), std::string::npos);
    EXPECT_NE(Compact(Read(MainFile("conesData.json"))).find("\"isCanSpawnCones\":false"), std::string::npos);

    // Waiting changes nothing: no second timer end, no redraw, nothing to save.
    Second();
    Second();
    EXPECT_EQ(timerEnds, 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(saver_.BufferedPaths().empty());
    // A waiting line must not mark its data as changed, or each tick would cause another save.
    EXPECT_FALSE(mode.ConesData().ReadOnly().IsDirty());
    EXPECT_TRUE(Data().HasActiveLine());

    // Cones collected meanwhile go aside, every one of them.
    const ConesRewardLineInfoProvider provider(*manager);
    // The line is over, so the provider marks these cones for setting aside: 5 + 2 = 7 are kept
    // apart and the held 290 does not change.
    giver.GiveCones(provider.GetConesData(5, "field"));
    giver.GiveCones(provider.GetConesData(2, "field"));
    EXPECT_EQ(Held(), 290);
    // Pays both reached rewards through the popup path. The line remains open afterwards; the next
    // tick closes it.
    auto claim = manager->ClaimRemainingRewards();
    EXPECT_TRUE(claim.IsCompleted());
    EXPECT_EQ(paidWithPopup.size(), 2u);
    EXPECT_EQ(issued, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(Data().HasActiveLine());

    Second();
    EXPECT_FALSE(Data().HasActiveLine());
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].Line, "a");
    ASSERT_EQ(Data().History.size(), 1u);
    // The history keeps the line's own end, not the later moment of closing.
    EXPECT_EQ(Data().History[0], (userdata::ConesRewardsHistoryElement{"a", DefaultEnd, "Default"}));
    EXPECT_TRUE(Data().WasFirstConeEventEnd);
    // Closing drops the 290 cones of the old line and moves the 7 set aside into the held amount.
    EXPECT_EQ(Held(), 7);
    EXPECT_EQ(mode.ConeResource().ReadOnly().Data().Cached, 0);
    // Closing itself pays nothing, so the two claims remain the whole of it and reward 3 is lost.
    EXPECT_EQ(paid.size() + paidWithPopup.size(), 2u);

    // The next line, in the gap after e1, starts from the cones set aside.
    eventState.SetValue(EventState::ComingSoon);
    ASSERT_TRUE(Data().HasActiveLine());
    EXPECT_EQ(CurrentLine().StartFromEventEndId, "e1");
    EXPECT_EQ(Held(), 7);
    EXPECT_EQ(mode.ConeResource().ReadOnly().Data().Cached, 0);
}

TEST_F(ConesRewardsManagerTest, CollectedConesGoAsideOnlyOnceTheLineHasEnded) {
    Start();
    const ConesRewardLineInfoProvider provider(*manager);
    EXPECT_FALSE(provider.GetConesData(5, "field").IsCache);
    // The clock moves without a tick, so the answer has to come from the line's end time and not
    // from a state saved by the manager.
    now = DefaultEnd + 1;
    const userdata::ConesGiverData late = provider.GetConesData(5, "field");
    EXPECT_TRUE(late.IsCache);
    EXPECT_EQ(late.Amount, 5);
    EXPECT_EQ(late.Source, "field");
    EXPECT_TRUE(late.IsWithSound);
}

// Claiming the last reward closes the line at once; the next one waits for a gap of the calendar.
TEST_F(ConesRewardsManagerTest, ClaimingEveryRewardClosesTheLineAndTheNextWaitsForAGap) {
    Start();
    SetHeld(600);
    manager->GiveRewards(1);
    manager->GiveRewards(2);
    EXPECT_TRUE(Data().HasActiveLine());
    // The third claim completes the line, and this path closes it within the call, with no tick
    // needed.
    manager->GiveRewards(3);
    EXPECT_FALSE(Data().HasActiveLine());
    EXPECT_EQ(Data().History.size(), 1u);
    EXPECT_EQ(activated.size(), 1u);

    // A running event: no line. Coming soon, but outside every gap: none either.
    Second();
    // The clock is still at 100000, before e1, so the state alone allows a line but no gap of the
    // calendar holds this moment.
    eventState.SetValue(EventState::ComingSoon);
    EXPECT_FALSE(Data().HasActiveLine());

    // In the gap after e1 the rotation's next line runs until e2 starts.
    now = 250000;
    Second();
    ASSERT_TRUE(Data().HasActiveLine());
    EXPECT_EQ(CurrentLine().Line, "b");
    EXPECT_EQ(CurrentLine().StartFromEventEndId, "e1");
    EXPECT_EQ(CurrentLine().EndTimestamp, 300000);
    EXPECT_EQ(activated.size(), 2u);
}

TEST_F(ConesRewardsManagerTest, OneLinePerGapAndTheRotationWraps) {
    struct Case {
        const char* lastLine;
        const char* lastEvent;
        EventState state;
        std::int64_t now;
        std::optional<std::string> next;
    };
    // The next line follows the last one in the history: after "c" it wraps to "a", and an id the
    // config does not know also leads to "a". A start needs three things at once: a state of
    // ComingSoon or ClaimRewards, a moment inside a gap, and a gap whose event is not the last one
    // in the history. 350000 falls inside e2, while 450000 is in the gap after it.
    const std::vector<Case> cases{
        {"c", "e0", EventState::ComingSoon, 250000, "a"},
        {"b", "e0", EventState::ClaimRewards, 250000, "c"},
        {"a", "e0", EventState::ComingSoon, 250000, "b"},
        {"gone", "e0", EventState::ComingSoon, 250000, "a"},
        {"a", "e1", EventState::ComingSoon, 250000, std::nullopt},   // this gap had its line
        {"a", "e0", EventState::ReadyToPlay, 250000, std::nullopt},  // an event runs
        {"a", "e0", EventState::ComingSoon, 350000, std::nullopt},   // no gap now
        {"a", "e0", EventState::ComingSoon, 450000, "b"},
    };
    for (const Case& c : cases) {
        auto& data = mode.ConesData().ReadWrite();
        data = userdata::ConesUserData{};
        // Rules out the default gap, so the calendar alone decides.
        data.WasFirstConeEventEnd = true;
        data.History.push_back({c.lastLine, 1000, c.lastEvent});
        eventState.SetValue(c.state);
        now = c.now;
        // Not initialized, so that the line is started by the call below and not by the start-up
        // check.
        Start(false);
        manager->TryStartNewLine();
        if (c.next.has_value()) {
            EXPECT_EQ(CurrentLine().Line, *c.next) << c.lastLine << " " << c.now;
        } else {
            EXPECT_FALSE(Data().HasActiveLine()) << c.lastLine << " " << c.now;
        }
    }
}

// The default gap once in a lifetime: a first line already closed is not run again.
TEST_F(ConesRewardsManagerTest, TheDefaultGapServesOnce) {
    auto& data = mode.ConesData().ReadWrite();
    // The flag for the end of the first line is left false here; the entry with the id "Default"
    // is what shows that this gap has been used.
    data.History.push_back({"a", 5, "Default"});
    Start();
    EXPECT_FALSE(Data().HasActiveLine());
}

TEST_F(ConesRewardsManagerTest, GroupAPlayersLoseTheirRunningLineAtStartUp) {
    struct Case {
        const char* name;
        config::AbTestGroup group;
        const char* line;
        bool migrated;
    };
    // Two separate reasons remove a line: membership of group A, even with a valid line, and a
    // line id missing from the config, whatever the group. The middle case has neither and keeps
    // everything.
    for (const Case& c : {Case{"group A", config::AbTestGroup::A, "b", true},
                          Case{"group C", config::AbTestGroup::C, "b", false},
                          Case{"a line gone from the config", config::AbTestGroup::C, "gone", true}}) {
        // Replaces the whole record, so the history and flags of the previous case cannot decide
        // this one.
        mode.ConesData().SetReadWrite(userdata::ConesUserData{});
        SaveLine(c.line, "Default", DefaultEnd, false);
        global.AbTestData().ReadWrite().ConesTestGroup = c.group;
        SetHeld(200);
        field.onField = 30;
        migrations = 0;
        eventState.SetValue(EventState::ReadyToPlay);
        Start();

        EXPECT_EQ(migrations, c.migrated ? 1 : 0) << c.name;
        EXPECT_EQ(Data().WasFirstConeEventEnd, c.migrated) << c.name;
        if (c.migrated) {
            // The player is moved to group B in both migrated cases, so a group A player does not
            // lose a line again at the next start.
            EXPECT_EQ(global.AbTestData().ReadOnly().ConesTestGroup(), config::AbTestGroup::B) << c.name;
            // Unlike at a normal end, the 30 cones on the field are not credited: they are removed
            // together with the 200 held.
            EXPECT_EQ(Held(), 0) << c.name;
            EXPECT_EQ(field.onField, 0) << c.name;
            ASSERT_EQ(Data().History.size(), 1u) << c.name;
            EXPECT_EQ(Data().History[0].Line, c.line) << c.name;
            // Not in a gap while an event runs: no new line.
            EXPECT_FALSE(Data().HasActiveLine()) << c.name;
        } else {
            EXPECT_EQ(CurrentLine().Line, c.line) << c.name;
            EXPECT_EQ(Held(), 200) << c.name;
        }
        // A migration pays nothing, although 200 held cones had reached the reward at 100.
        EXPECT_TRUE(paid.empty() && paidWithPopup.empty()) << c.name;
    }
}

// A saved line ends when the next event starts, also when the calendar moved that start.
TEST_F(ConesRewardsManagerTest, ASavedLineFollowsTheCalendar) {
    struct Case {
        const char* name;
        const char* eventId;
        std::int64_t savedEnd;
        std::string lastStart;
        std::int64_t end;
        const char* finalEvent;
    };
    // The event id names the gap, and the gap gives the end: a line after e1 moves from 280000 to
    // 300000, where e2 starts. Without an id the saved end is looked up, and 299000 falls between
    // 200000 and 300000, so it is e1. 999999 fits no gap, so the older start id e2 is used, which
    // gives 500000. An unknown id such as e9 changes nothing.
    const std::vector<Case> cases{
        {"moved start", "e1", 280000, "", 300000, "e1"},
        {"no event id: the gap holding its end", "", 299000, "", 300000, "e1"},
        {"no event id, no gap: the obsolete start id", "", 999999, "e2", 500000, "e2"},
        {"an event that left the calendar keeps its end", "e9", 280000, "", 280000, "e9"},
    };
    eventState.SetValue(EventState::ComingSoon);
    // Earlier than all the saved ends, so no line is over by the time it is corrected.
    now = 260000;
    for (const Case& c : cases) {
        mode.ConesData().SetReadWrite(userdata::ConesUserData{});
        SaveLine("a", c.eventId, c.savedEnd, true);
        mode.ConesData().ReadWrite().LastConesStartEventID = c.lastStart;
        mode.ConesData().ReadWrite().History.push_back({"c", 1, "Unknown"});
        Start();
        EXPECT_EQ(CurrentLine().EndTimestamp, c.end) << c.name;
        EXPECT_EQ(CurrentLine().StartFromEventEndId, c.finalEvent) << c.name;
    }

    // While the first line runs its gap is the default one, its end as saved.
    mode.ConesData().SetReadWrite(userdata::ConesUserData{});
    // 280000 would fit the gap after e1, but the first line has not ended yet, so the default gap
    // must win over the calendar.
    SaveLine("a", "", 280000, false);
    Start();
    EXPECT_EQ(CurrentLine().StartFromEventEndId, "Default");
    EXPECT_EQ(CurrentLine().EndTimestamp, 280000);
}

TEST_F(ConesRewardsManagerTest, HistoryWithoutEventIdsIsMatchedToTheGaps) {
    auto& data = mode.ConesData().ReadWrite();
    data.WasFirstConeEventEnd = true;
    // Entries are matched by their end time. 300000 is the very start of e2 and still counts for
    // the gap after e1; 350000 falls while e2 runs, so it fits no gap and stays "Unknown". An
    // entry that already has an id is left as it is.
    data.History = {
        {"a", 300000, "Unknown"}, {"b", 450000, "Unknown"}, {"c", 350000, "Unknown"}, {"a", 5, "Default"}};
    Start();
    ASSERT_EQ(Data().History.size(), 4u);
    EXPECT_EQ(Data().History[0].EventId, "e1");  // ended when e2 started
    EXPECT_EQ(Data().History[1].EventId, "e2");  // ended inside the gap after e2
    EXPECT_EQ(Data().History[2].EventId, "Unknown");
    EXPECT_EQ(Data().History[3].EventId, "Default");
}

// Nothing is checked while the game reloads, and the end waits for the level before it credits.
TEST_F(ConesRewardsManagerTest, TheEndWaitsForTheLevelAndNothingRunsDuringAReload) {
    Start();
    // 120 cones reach the first reward at 100, so the line waits for a claim after its end and its
    // pre-final state can be observed.
    SetHeld(120);
    field.onField = 5;
    now = DefaultEnd + 1;
    reloading = true;
    // The time is already over, but a tick during a reload is ignored, so the end is not lost,
    // just handled later.
    Second();
    EXPECT_EQ(timerEnds, 0);

    reloading = false;
    field.loaded = false;
    Second();
    // A second tick while the level is missing must not announce the end again or begin a second
    // wait.
    Second();
    EXPECT_EQ(timerEnds, 1);
    EXPECT_EQ(field.removals, 0);
    // The state changes together with the crediting, so it must not be set while the field's cones
    // are still out of reach.
    EXPECT_FALSE(Data().IsPreFinalState());

    field.loaded = true;
    // A frame is enough here, without a tick: the wait for the level goes on by itself. It then
    // removes the cones once, giving 120 + 5 = 125.
    RunFrame();
    EXPECT_EQ(field.removals, 1);
    EXPECT_EQ(Held(), 125);
    EXPECT_TRUE(Data().IsPreFinalState());
}

}  // namespace
}  // namespace tobrins::meta::cones
