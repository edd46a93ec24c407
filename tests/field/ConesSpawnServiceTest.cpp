/*
 * Drives the cone drop through a real field, mining service, rewards manager and formula, with
 * in-memory records and fakes around them. The fixture sets up a state in which a worker's drop
 * passes the checks on level, line, rewards and events, so each refusal case has to spoil just the
 * part it is about. Mining is not started by the fixture, which leaves the worker idle. The last
 * test adds a rock, starts pathfinding and then mining, and follows two drops from the formula to
 * the value of the cone on the field.
 */
#include "field/ConesSpawnService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "balance/ConesFormulaInfo.h"
#include "balance/IFormulaEngine.h"
#include "config/ConesConfig.h"
#include "field/Cone.h"
#include "field/EntityClasses.h"
#include "field/EntityDragEvents.h"
#include "field/Field.h"
#include "field/IConeSpawnViews.h"
#include "field/MiningService.h"
#include "field/MiningTestSupport.h"
#include "field/NeighbourInfoService.h"
#include "field/PathfindingInfoService.h"
#include "meta/cones/ConesRewardsManager.h"
#include "platform/expr/Environment.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/ReactiveProperty.h"
#include "ui/MemoryRecordProxy.h"
#include "userdata/AbTestData.h"

namespace tobrins::field {
namespace {

using events::EventState;
using platform::numeric::BigInteger;

// A record that is its own view, held in memory.
template <typename TData>
class OwnViewProxy final : public userdata::IUserDataProxy<TData> {
public:
    TData& ReadWrite() override { return record; }
    void SetReadWrite(TData value) override { record = std::move(value); }
    const TData& ReadOnly() const override { return record; }
    void RequestSave() override { ++saveRequests; }
    void ForceSave() override { ++saveRequests; }
    void ForceIsDirty() override {}
    TData record;
    int saveRequests = 0;
};

// The fixture gives this proxy to the rewards manager through the provider and to the spawn
// service directly, so both read the same total of held cones.
class ConesHeld final : public userdata::IConeResourceProvider {
public:
    userdata::IUserDataProxy<userdata::ConeResource>& ConeResource() override { return proxy; }
    ui::testsupport::MemoryRecordProxy<userdata::ConeResource> proxy;
};

// Formulas see no variables beyond their inputs.
class PlainFormulas final : public balance::IFormulaEngine {
protected:
    const platform::expr::Environment& FormulaEnvironment() const override { return environment_; }

private:
    platform::expr::Environment environment_;
};

// Reports a world view for every entity and replaces the animations with a counter. Both kinds of
// flight share that counter, so it tells how many drops flew, not whether they made a new cone or
// joined an old one.
class CountingViews final : public IConeSpawnViews {
public:
    bool HasWorldView(const FilledEntity&) const override { return true; }
    void FlyNewCone(const FilledEntity&, const std::shared_ptr<Cone>&) override { ++flights; }
    void FlyOntoCone(const FilledEntity&, const Cone&, std::function<void()> landed) override {
        ++flights;
        // Landing is reported before the call returns, so whatever the service leaves until the
        // cone lands is done by the time a test reads the field.
        landed();
    }
    int flights = 0;
};

// The prize is the same for all rewards, since the tests depend only on the reward's number and on
// the cones it asks for.
config::ConesRewardConfig Reward(std::int32_t number, std::int64_t cones) {
    config::ConesRewardConfig reward;
    reward.RewardType = config::UniversalRewardType::Gem;
    reward.Amount = "10";
    reward.ConesAmount = cones;
    reward.RewardNumber = number;
    return reward;
}

// Public: the cases of a table set the fixture up through a reference to it.
class ConesSpawnServiceTest : public ::testing::Test {
public:
    ConesSpawnServiceTest()
        : mining_(field_, loaded_, neighbours_, changes_, views_, downtime_, acceleration_, drag_, gameData_,
                  ads_, health_, damage_, zones_, ads_, upgrades_) {
        // The worker's cell {5, 5} and the rock's cell {5, 6} both lie inside this 11 by 16 grid.
        field_.SetGridSize({11, 16});
        // With a start level of 3, the cases below treat level 2 as unlocked and level 0 as
        // hidden.
        config_.StartLevel = 3;
        config_.EndLevel = 50;
        config::ConesLineOfAwards line;
        line.Id = "line";
        line.RewardsConfig.Set(1, Reward(1, 10));
        // The refusal cases rely on these numbers: ClaimedBase {1, 2} claims both rewards, and 25
        // held cones reach the larger of 10 and 25. A third reward would need both cases changed.
        line.RewardsConfig.Set(2, Reward(2, 25));
        // The formula is a constant, so it needs no variables from PlainFormulas. Its 2.5 is not
        // whole on purpose of the last test, where each drop is worth 3.
        line.FormulaForConesIssue = "2.5f";
        config_.Lines.insert_or_assign("line", line);
        // The name has to match the key in config_.Lines, because it is how the record refers to
        // its line.
        cones_.record.CurrentLine.Line = "line";

        meta::cones::ConesRewardsManager::Services services;
        services.ConesData = &cones_;
        services.Cones = &held_;
        services.AbTests = &abTests_;
        // The services are callbacks into the fixture and not copies, so a case can change level_,
        // eventState_ or the config after the manager is built and the next drop sees it.
        services.Config = [this] { return &config_; };
        services.PremiumConfigs = [this] { return &premiums_; };
        services.PlayerLevel = [this] { return level_; };
        services.IsMainMode = [] { return true; };
        services.IsReloading = [] { return false; };
        services.EventState = [this] { return eventState_.Value(); };
        manager_ = std::make_unique<meta::cones::ConesRewardsManager>(std::move(services));
        formula_ = std::make_unique<balance::ConesFormulaInfo>(
            engine_, [this]() -> const config::ConesConfig& { return config_; },
            [this]() -> const config::ConesPremiumConfigs& { return premiums_; },
            [this]() -> const userdata::ConesUserData& { return cones_.record; });
        // The manager and the formula are dereferenced here, so both must exist before this point.
        // spawn_ is also declared after them and is therefore destroyed first.
        spawn_ = std::make_unique<ConesSpawnService>(
            ConesSpawnService::Services{pathfinding_, field_, mining_, *manager_, *formula_, cones_,
                                        level_record_, held_.proxy, eventState_, spawnViews_});
        // The refusal cases add up both counters to show that a refused drop is announced on
        // neither stream.
        subscriptions_.Add(spawn_->SpawnStream().Subscribe([this](const ConesSpawnData&) { ++spawns_; }));
        subscriptions_.Add(
            spawn_->FirstSpawnStream().Subscribe([this](const ConesSpawnData&) { ++firstSpawns_; }));

        // The worker has nothing to mine yet. The last refusal case needs that, as it expects the
        // drop to get as far as the search for a mined entity and stop there.
        worker_ = std::make_shared<Worker>();
        worker_->SetGridPosition({5, 5});
        worker_->SetCells({{5, 5}});
        worker_->SetLevel(1);
        EXPECT_TRUE(field_.AddToField(worker_));
    }
    // The callbacks write to counters declared after subscriptions_, so they are cut off before
    // any member is destroyed.
    ~ConesSpawnServiceTest() override { subscriptions_.Dispose(); }

    Field field_;
    platform::reactive::ReactiveProperty<bool> loaded_{true};
    NeighbourInfoService neighbours_{field_};
    PathfindingInfoService pathfinding_{field_, neighbours_};
    EntityStateChanged changes_;
    testing::FakeViews views_;
    testing::FakeDowntime downtime_;
    meta::downtime::TimeAccelerationService acceleration_;
    EntityDragEvents drag_;
    testing::FakeGameData gameData_;
    testing::FakeAds ads_;
    testing::FakeHealth health_;
    testing::FakeDamage damage_;
    testing::FakeZones zones_;
    testing::FakeUpgrades upgrades_;
    // mining_ is built in the initializer list from the members above it. They must stay declared
    // before it, or it would be given objects that are not constructed yet.
    MiningService mining_;

    config::ConesConfig config_;
    config::ConesPremiumConfigs premiums_;
    OwnViewProxy<userdata::ConesUserData> cones_;
    ConesHeld held_;
    ui::testsupport::MemoryRecordProxy<userdata::AbTestData> abTests_;
    ui::testsupport::MemoryRecordProxy<LevelData> level_record_;
    platform::reactive::ReactiveProperty<EventState> eventState_{EventState::ComingSoon};
    std::int32_t level_ = 2;
    PlainFormulas engine_;
    CountingViews spawnViews_;
    std::unique_ptr<meta::cones::ConesRewardsManager> manager_;
    std::unique_ptr<balance::ConesFormulaInfo> formula_;
    std::unique_ptr<ConesSpawnService> spawn_;
    platform::reactive::CompositeDisposable subscriptions_;
    std::shared_ptr<Worker> worker_;
    int spawns_ = 0;
    int firstSpawns_ = 0;
    platform::log::ScopedLogCapture log_;
};

// The checks run in their order; the first that holds refuses with its line and changes nothing.
TEST_F(ConesSpawnServiceTest, ADropIsRefusedByTheFirstCheckThatHolds) {
    const struct {
        const char* name;
        std::function<void(ConesSpawnServiceTest&)> setUp;
        const char* line;
    } cases[] = {
        {"the mechanic is hidden below its level without a line",
         [](ConesSpawnServiceTest& t) {
             // Both changes are needed: a later case clears the line at level 2 and gets past this
             // check.
             t.cones_.record.CurrentLine.Line.clear();
             t.level_ = 0;
         },
         "Cones> Cannot spawn cones. Cause mechanic is hide"},
        {"the line waits in its pre-final state",
         [](ConesSpawnServiceTest& t) { t.cones_.record.IsCanSpawnCones = false; },
         "Cones> Cannot spawn cones. Cause block by pre end state"},
        {"every reward is claimed",
         [](ConesSpawnServiceTest& t) {
             t.cones_.record.CurrentLine.ClaimedBase = {1, 2};
         },
         "Cones> Cannot spawn cones. Cause all rewards claimed"},
        {"the cones held reach the largest reward",
         [](ConesSpawnServiceTest& t) {
             // Exactly 25 against a largest reward of 25 is already enough, so the comparison
             // includes equality.
             t.held_.proxy.ReadWrite().IncrementWithRedraw(BigInteger(25), false);
         },
         "Cones> Cannot spawn cones. Cause amount enough for all rewards claim."},
        {"no line runs though the mechanic is unlocked",
         [](ConesSpawnServiceTest& t) { t.cones_.record.CurrentLine.Line.clear(); },
         "Cones> Cannot spawn cones. Cause amount enough for all rewards claim."},
        {"an event runs after the first line ended",
         [](ConesSpawnServiceTest& t) {
             // This case and the next differ in WasFirstConeEventEnd. With the flag set, the
             // running event refuses the drop; without it, the same event lets the drop go on to
             // the search for a mined entity.
             t.eventState_.SetValue(EventState::ReadyToPlay);
             t.cones_.record.WasFirstConeEventEnd = true;
         },
         "Cones> Cannot spawn cones. Cause event state is ReadyToPlay."},
        {"on the first line an event does not stop the drop, the idle tobrin does",
         [](ConesSpawnServiceTest& t) { t.eventState_.SetValue(EventState::ReadyToPlay); },
         "Cones> Cannot spawn cones. Cannot get mined entity"},
    };
    // One fixture serves the whole table, so whatever a case changes must be put back at the end
    // of the loop. A new case that touches another member needs its own reset there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConesSpawnServiceTest& t = *this;
        c.setUp(t);
        // Cleared after the set-up, so the count of one message covers the drop attempt alone.
        log_.Clear();
        spawn_->TrySpawnCone(worker_, 60);
        EXPECT_TRUE(log_.Contains(c.line)) << c.line;
        EXPECT_EQ(log_.Messages().size(), 1u) << "one line, from the first check that holds";
        EXPECT_TRUE(field_.GetAll<Cone>().empty());
        EXPECT_TRUE(level_record_.ReadOnly().ConesTargetPositions().empty());
        EXPECT_EQ(spawns_ + firstSpawns_, 0);
        EXPECT_FALSE(cones_.record.HasFirstConeOnField);
        // Back to a line that drops.
        cones_.record = userdata::ConesUserData{};
        // Replacing the whole record undoes changed claims and flags but also loses the line's
        // name, so that is set again as in the constructor.
        cones_.record.CurrentLine.Line = "line";
        held_.proxy.ReadWrite().SetCached();
        level_ = 2;
        eventState_.SetValue(EventState::ComingSoon);
    }
}

// The first drop of the player's life is announced on both streams, the first before the other,
// and marks the record; a second drop of the pair piles onto the same cone.
TEST_F(ConesSpawnServiceTest, DropsOfAPairPileOntoItsConeAndTheFirstIsAnnouncedFirst) {
    // The rock stands on the cell next to the worker and is on the field before pathfinding and
    // mining start, so both begin with it in place.
    auto rock = std::make_shared<Rock>();
    rock->SetGridPosition({5, 6});
    rock->SetCells({{5, 6}});
    rock->SetLevel(4);
    ASSERT_TRUE(field_.AddToField(rock));
    pathfinding_.Initialize();
    pathfinding_.OnLevelLoaded();
    mining_.Initialize();
    mining_.TrySetTheBestMiningDirection(worker_);
    // Without a mined entity both drops would be refused, so the test stops here instead of
    // failing later for a less clear reason.
    ASSERT_FALSE(mining_.MinedEntities().empty());
    std::vector<std::string> heard;
    subscriptions_.Add(spawn_->FirstSpawnStream().Subscribe([&heard, this](const ConesSpawnData&) {
        // The text records whether the flag was already set when the stream fired, which proves
        // that the record is marked before the announcement.
        heard.push_back(cones_.record.HasFirstConeOnField ? "first, marked" : "first");
    }));
    subscriptions_.Add(spawn_->SpawnStream().Subscribe(
        [&heard](const ConesSpawnData& data) { heard.push_back("drop " + data.Amount.ToString()); }));

    // The first drop creates a cone worth 3 and the second raises it to 6. Three entries are
    // heard, not four, because the second drop is no longer a first one.
    spawn_->TrySpawnCone(worker_, 60);
    spawn_->TrySpawnCone(worker_, 60);

    EXPECT_EQ(heard, (std::vector<std::string>{"first, marked", "drop 3", "drop 3"}));
    const auto cones = field_.GetAll<Cone>();
    ASSERT_EQ(cones.size(), 1u);
    EXPECT_EQ(cones.front()->Value(), BigInteger(6)) << "2.5 rounds up to 3, twice";
    EXPECT_EQ(spawnViews_.flights, 2);
    mining_.Dispose();
    pathfinding_.Dispose();
}

}  // namespace
}  // namespace tobrins::field
