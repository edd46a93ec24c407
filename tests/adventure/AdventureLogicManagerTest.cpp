/*
 * Drives visits to the adventure mode from a tap to the saved files, with scripted services around
 * the real logic and time advanced by running frames. A tap enters through the click stream and
 * starts a batch: the cell is excavated at once and paid after a wait, then neighbours and zones
 * are opened after another, while saving is held off until the batch ends. Tests read the outcome
 * from the live map, the progress records, the recorded events and the files on disk. State that
 * initialization should see must be set before `Start`, since that call already opens cells and
 * zones.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdventureLogicTestSupport.h"
#include "AdventureTestSupport.h"
#include "adventure/AdventureEntityInfo.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventurePremiumPassManager.h"
#include "adventure/AdventurePremiumPassesConfig.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/AdventureRewardsConfig.h"
#include "adventure/AdventureRewardsManager.h"
#include "adventure/AdventureServerProgressController.h"
#include "adventure/AdventureUtils.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/IAdventureConfigs.h"
#include "adventure/IAdventureEntityClickService.h"
#include "adventure/IAdventureEnvironmentManager.h"
#include "adventure/IAdventureFogService.h"
#include "adventure/IAdventureMapSource.h"
#include "adventure/IAdventurePopups.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureRewardSystem.h"
#include "adventure/IAdventureZoneInfoProvider.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "userdata/CompassResource.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/IUserDataSaving.h"
#include "userdata/RecordTestSupport.h"

namespace tobrins::adventure {
namespace {

using common::EntityType;
using common::Int2;
using platform::task::Task;
using State = AdventureEntityState;
using test_support::CountingFog;
using test_support::CountingPopups;
using test_support::FixedZoneInfo;
using test_support::RecordingEnvironment;
using test_support::Records;
using test_support::RecordSet;
using test_support::ScriptedClicks;
using userdata::test_support::ModeSample;

// Pays at once, or holds the payment until the test releases it, or fails it.
class ScriptedRewardSystem final : public IAdventureRewardSystem {
public:
    platform::numeric::BigInteger GetValue(const meta::rewards::UniversalRewardConfig&, bool) const override {
        return 7;
    }
    platform::numeric::BigInteger GetLevel(const meta::rewards::UniversalRewardConfig&) const override {
        return 1;
    }
    Task<> GiveRewardAsync(meta::rewards::UniversalRewardConfig reward,
                           std::function<void()> onRewardIssued) override {
        // Recorded before anything can go wrong, so `paid` counts attempts: a payment that then
        // throws is in the list although `onRewardIssued` was never called.
        paid.push_back(reward);
        if (fail) {
            throw std::runtime_error("the reward popup broke");
        }
        // The reward counts as issued before its presentation is awaited. A batch cut off while
        // `hold` keeps the presentation open has therefore already claimed the reward.
        onRewardIssued();
        if (hold) {
            co_await presentation.Task();
        }
    }
    std::vector<meta::rewards::UniversalRewardConfig> paid;
    bool hold = false;
    bool fail = false;
    platform::task::TaskCompletionSource<> presentation;
};

// Rewards fixed at excavation as the cell's id, paid through the scripted reward system; a cell
// listed in `missing` has no reward.
class ScriptedRewards final : public AdventureRewardsManager {
public:
    ScriptedRewards(ScriptedRewardSystem& system, test_support::HeldConfigs& configs, Records& records)
        : AdventureRewardsManager(system, configs, records), system_(system), records_(records) {}

    void PreGenerateReward(const AdventureEntityInfo& info) override {
        fixed.push_back(info.Entity.LocalId());
        // Writes into the progress record that `GiveReward` reads later, keyed by the cell's id,
        // which is also the reward's id. A test can thus tell from `paid[0].Id` being "0_1" that
        // cell (0, 1) was paid.
        records_.progress.ReadWrite().CalculatedRewards.insert_or_assign(info.Entity.LocalId(),
                                                                         Reward(info, info.Entity.LocalId()));
    }
    Task<> GiveReward(AdventureEntityInfo info, std::function<void()> onRewardIssued) override {
        if (missing.contains(info.Entity.LocalId())) {
            co_return;
        }
        const auto& fixedRewards = records_.progress.ReadOnly().Data().CalculatedRewards;
        const auto found = fixedRewards.find(info.Entity.LocalId());
        // The fallback carries the id "not fixed", so a payment for a cell whose reward was not
        // stored at excavation shows up in a test's id check.
        meta::rewards::UniversalRewardConfig reward =
            found != fixedRewards.end() ? found->second : Reward(info, "not fixed");
        co_await system_.GiveRewardAsync(std::move(reward), std::move(onRewardIssued));
    }

    std::vector<std::string> fixed;
    std::set<std::string> missing;

private:
    static meta::rewards::UniversalRewardConfig Reward(const AdventureEntityInfo& info, std::string id) {
        return meta::rewards::UniversalRewardConfig(
            config::UniversalRewardType::Gem, "5", GetSource(info.Entity.IsPremium), std::move(id),
            common::RarityType::Common, common::RareItemType::Undefined, std::nullopt, 1.0F,
            common::AdventureVisualTypes::Maya);
    }

    ScriptedRewardSystem& system_;
    Records& records_;
};

// Three zones of two rows of three cells (x 0 to 2): zone 1 rows 1 and 2, zone 2 rows 4 and 5,
// zone 3 rows 7 and 8; the top row of a zone touches the next zone's first row two rows up. Only
// zone 1's gate is open; the cell (1, 2) of zone 1 is premium.
AdventureLevelData FixtureMap() {
    AdventureLevelData map;
    map.FieldSize = {3, 9};
    for (std::int32_t zone = 1; zone <= 3; ++zone) {
        AdventureLevelData::ZoneCells cells;
        for (const std::int32_t row : {0, 1}) {
            for (std::int32_t x = 0; x < 3; ++x) {
                AdventureEntity cell;
                cell.EntityType = EntityType::AdventureGem;
                // For zone 2 the rows are 3 * 2 - 2 = 4 and 5. Its gate takes row 3 * 2 - 3 = 3,
                // the row left free between zones, which is why neighbouring zones are two rows
                // apart.
                cell.GridPosition = {x, 3 * zone - 2 + row};
                cell.Cells = {cell.GridPosition};
                cell.IsPremium = zone == 1 && x == 1 && row == 1;
                cells.insert_or_assign(cell.LocalId(), cell);
            }
        }
        map.ZoneEntities.insert_or_assign(zone, std::move(cells));
        BaseAdventureEntity gate;
        gate.EntityType = EntityType::AdventureGate;
        gate.GridPosition = {1, 3 * zone - 3};
        gate.State = zone == 1 ? State::Unlocked : State::Locked;
        map.ZoneGates.insert_or_assign(zone, gate);
        map.Decorations.insert_or_assign(zone, std::vector<AdventureDecorationEntity>{});
    }
    return map;
}

class AdventureLogicManagerTest : public userdata::test_support::RecordFixture {
protected:
    AdventureLogicManagerTest() {
        mine_.LoadAsync().GetResult();
        records_.progress.LoadAsync().GetResult();
        records_.compasses.LoadAsync().GetResult();
        global_.requests = {[this] { records_.compasses.RequestSave(); }};
        mode_.requests = {[this] { mine_.RequestSave(); }};
        SetCompasses(10);
    }

    void SetCompasses(std::int64_t count) { records_.compasses.ReadWrite().SetValue(count); }
    std::int64_t Compasses() const { return records_.compasses.ReadOnly().Value().ToInt64(); }

    // The services of one visit over the map; Initialize is the test's to call.
    AdventureLogicManager& Build(AdventureLevelData map = FixtureMap()) {
        // Replaces the controller while a previous visit's logic and server controller, which were
        // built on the old one, still exist. The one test that starts twice calls `Leave` in
        // between.
        controller_ = std::make_unique<AdventureLevelDataController>(maps_, saver_, records_);
        controller_->SetLevelData(std::move(map));
        logic_ = std::make_unique<AdventureLogicManager>(
            AdventureLogicManager::Services{environment_, fog_, clicks_, global_, mode_, records_, records_,
                                            rewards_, zoneInfo_, *controller_, saver_, popups_});
        // The server controller is built and initialized here, before the test calls `Initialize`
        // on the logic, so zone openings during that call already count as save points.
        server_ = std::make_unique<AdventureServerProgressController>([this] { ++savePoints_; }, *logic_,
                                                                      passes_, *controller_);
        server_->Initialize();
        // Subscribed before `Initialize` as well, so the data change and the zone openings it
        // raises are recorded. The counters are not reset between visits.
        logic_->DataChangedStream().Subscribe([this] { ++dataChanges_; }).AddTo(subscriptions_);
        logic_->ZoneUnlockedStream()
            .Subscribe([this](std::int32_t zone) { opened_.push_back(zone); })
            .AddTo(subscriptions_);
        logic_->BeforeEntityClaimed()
            .Subscribe([this](const AdventureEntity& cell) { events_.push_back("before " + cell.LocalId()); })
            .AddTo(subscriptions_);
        logic_->AfterEntityClaimed()
            .Subscribe([this](const AdventureEntity& cell) { events_.push_back("after " + cell.LocalId()); })
            .AddTo(subscriptions_);
        return *logic_;
    }
    AdventureLogicManager& Start(AdventureLevelData map = FixtureMap(), std::int32_t newZones = 0) {
        Build(std::move(map)).Initialize(newZones);
        return *logic_;
    }
    // Leaves the mode: the visit's services go in the order the adventure's root drops them.
    void Leave() {
        server_->Dispose();
        logic_->Dispose();
    }

    AdventureEntity& Cell(std::int32_t zone, Int2 position) {
        // Returns the live cell in the controller's map, so writing to it changes what the logic
        // sees. The position must belong to the given zone, as the lookup's result is
        // dereferenced.
        return *controller_->LevelData().TryGetEntity(zone, AdventureUtils::GridPositionToId(position));
    }
    State StateOf(std::int32_t zone, Int2 position) { return Cell(zone, position).State; }
    State GateOf(std::int32_t zone) { return controller_->LevelData().TryGetZoneGateEntity(zone)->State; }
    void Tap(std::int32_t zone, Int2 position) {
        // Handled before `OnNext` returns: tests check the spent compass and the excavated cell
        // with no frame in between.
        clicks_.clicks.OnNext(EntityInfo{zone, AdventureUtils::GridPositionToId(position)});
    }
    // Runs frames for a little more than the seconds given.
    void Wait(double seconds) { RunFrames(static_cast<int>(seconds * 60.0) + 2); }
    // A tap's whole batch: both waits.
    void TapAndFinish(std::int32_t zone, Int2 position) {
        Tap(zone, position);
        // 62 frames at 60 a second, enough for the half second before the payment and the wait
        // after it.
        Wait(1.0);
    }
    const AdventureProgressData::ReadOnly& Progress() const { return records_.progress.ReadOnly(); }
    std::string SavedProgress() const { return Read(Root() / "adventureData.json").value_or(""); }

    test_support::NoAuthoredMaps maps_;
    RecordingEnvironment environment_;
    CountingFog fog_;
    ScriptedClicks clicks_;
    CountingPopups popups_;
    RecordSet global_{saver_};
    RecordSet mode_{saver_};
    userdata::UserDataProxy<ModeSample> mine_{saver_};
    Records records_{saver_};
    FixedZoneInfo zoneInfo_;
    test_support::HeldConfigs configs_;
    ScriptedRewardSystem rewardSystem_;
    ScriptedRewards rewards_{rewardSystem_, configs_, records_};
    // Never buys: the server save points of passes are not under test here.
    struct NoPasses final : AdventurePremiumPassManager {
    } passes_;
    platform::reactive::CompositeDisposable subscriptions_;
    int savePoints_ = 0;
    int dataChanges_ = 0;
    std::vector<std::int32_t> opened_;
    std::vector<std::string> events_;
    // Members are destroyed in reverse order, so the server controller goes first, then the logic,
    // then the level data they were built on, and the services above them last.
    std::unique_ptr<AdventureLevelDataController> controller_;
    std::unique_ptr<AdventureLogicManager> logic_;
    std::unique_ptr<AdventureServerProgressController> server_;
};

TEST_F(AdventureLogicManagerTest, AFirstVisitOpensTheLowestRowSavesAndOpensAZoneOfRequirementZero) {
    AdventureLevelData map = FixtureMap();
    // The fixture map has this gate open; closing it makes the visit open zone 1 itself, whose
    // requirement of zero is met before any excavation.
    map.ZoneGates.find(1)->second.State = State::Locked;
    Start(std::move(map));

    for (std::int32_t x = 0; x < 3; ++x) {
        EXPECT_EQ(StateOf(1, {x, 1}), State::Unlocked);
        EXPECT_EQ(StateOf(1, {x, 2}), State::Locked);
    }
    EXPECT_EQ(GateOf(1), State::Unlocked);
    EXPECT_EQ(GateOf(2), State::Locked);
    EXPECT_EQ(opened_, std::vector<std::int32_t>{1});
    EXPECT_TRUE(environment_.Saw("zones 1"));
    EXPECT_EQ(fog_.moves, 1);
    EXPECT_EQ(dataChanges_, 1);
    EXPECT_TRUE(Progress().HasUnlockedEntity().Value());
    EXPECT_TRUE(Read(Root() / "adventureLevel.json").has_value());
    EXPECT_NE(SavedProgress().find(R"("HasUnlockedEntity":{"Value":true)"), std::string::npos);

    // The zone's opening is one save point, and the visit that saved the map is another.
    EXPECT_EQ(savePoints_, 1);
    Leave();
    EXPECT_EQ(savePoints_, 2);
}

TEST_F(AdventureLogicManagerTest, ATapSpendsACompassPaysAfterHalfASecondAndOpensTheNeighboursAfterward) {
    SetCompasses(1);
    Start();
    ASSERT_EQ(StateOf(1, {0, 1}), State::Unlocked);

    Tap(1, {0, 1});
    // This much happens within the tap itself: the compass is spent, the cell is excavated and
    // saving is switched off. Nothing is paid yet.
    EXPECT_EQ(Compasses(), 0);
    EXPECT_EQ(StateOf(1, {0, 1}), State::Excavated);
    EXPECT_TRUE(logic_->IsEntityClaimInProgress().Value());
    EXPECT_FALSE(saver_.IsSaveFunctionalActive());
    EXPECT_EQ(events_, std::vector<std::string>{"before 0_1"});
    EXPECT_TRUE(environment_.Saw("excavated 1"));
    EXPECT_TRUE(rewardSystem_.paid.empty());

    Wait(0.5);
    ASSERT_EQ(rewardSystem_.paid.size(), 1U);
    EXPECT_EQ(rewardSystem_.paid[0].Id, "0_1");
    EXPECT_EQ(StateOf(1, {0, 1}), State::Claimed);
    // Payment and opening neighbours are separate steps: the tapped cell is claimed, but the one
    // above it stays locked until the second wait is over.
    EXPECT_EQ(StateOf(1, {0, 2}), State::Locked);

    Wait(0.4);
    EXPECT_EQ(StateOf(1, {0, 2}), State::Unlocked);
    EXPECT_TRUE(environment_.Saw("finish 1 0_1"));
    EXPECT_EQ(Progress().ExcavatedObjectCount(), 1U);
    EXPECT_EQ(Progress().ClaimedRewardsCount(), 1U);
    EXPECT_EQ(events_, (std::vector<std::string>{"before 0_1", "after 0_1"}));
    EXPECT_FALSE(logic_->IsEntityClaimInProgress().Value());
    EXPECT_TRUE(saver_.IsSaveFunctionalActive());
    EXPECT_NE(SavedProgress().find(R"("ClaimedRewardsCount":1)"), std::string::npos);
    EXPECT_NE(Read(Root() / "compass.json").value_or("").find(R"("value":0)"), std::string::npos);
}

TEST_F(AdventureLogicManagerTest, ATapWithoutCompassesChangesNothingYetRunsTheBatch) {
    SetCompasses(0);
    Start();
    const int changesBefore = dataChanges_;
    const int savesBefore = global_.forced;

    TapAndFinish(1, {0, 1});

    EXPECT_EQ(StateOf(1, {0, 1}), State::Unlocked);
    EXPECT_EQ(Progress().ExcavatedObjectCount(), 0U);
    EXPECT_TRUE(rewardSystem_.paid.empty());
    EXPECT_EQ(events_, (std::vector<std::string>{"before 0_1", "after 0_1"}));
    // One change and one forced save come from the batch itself, though no cell or count moved.
    EXPECT_EQ(dataChanges_, changesBefore + 1);
    EXPECT_EQ(global_.forced, savesBefore + 1);
}

TEST_F(AdventureLogicManagerTest, APremiumCellWaitsForItsPassAndPaysWhatWasFixedAtExcavation) {
    Start();
    TapAndFinish(1, {1, 1});
    ASSERT_EQ(StateOf(1, {1, 2}), State::Unlocked);

    TapAndFinish(1, {1, 2});
    EXPECT_EQ(StateOf(1, {1, 2}), State::PremiumLocked);
    // Ten compasses less two taps. The premium cell was excavated but not paid, so excavations
    // stand at 2 and claimed rewards at 1.
    EXPECT_EQ(Compasses(), 8);
    EXPECT_EQ(Progress().ExcavatedObjectCount(), 2U);
    EXPECT_EQ(Progress().ClaimedRewardsCount(), 1U);
    EXPECT_EQ(rewardSystem_.paid.size(), 1U);
    // It counts as opened: its neighbours open.
    EXPECT_EQ(StateOf(1, {0, 2}), State::Unlocked);
    EXPECT_EQ(StateOf(1, {2, 2}), State::Unlocked);

    // A tap on a cell that waits for its pass shows the pass popup and starts no batch: no compass
    // is spent, and the events stay at four, two for each earlier tap.
    TapAndFinish(1, {1, 2});
    EXPECT_EQ(popups_.premiumPass, 1);
    EXPECT_EQ(Compasses(), 8);
    EXPECT_EQ(events_.size(), 4U);

    // Data and visuals are separate calls: this one changes the cell's state and records the pass
    // under zone 1, and the later one tells the environment about the locks.
    logic_->UnlockPremiumEntities(AdventurePremiumPassData{"pass_1", 1, {}});
    EXPECT_EQ(StateOf(1, {1, 2}), State::PremiumUnlocked);
    EXPECT_TRUE(Progress().BoughtPremiumsInfo().contains(1));
    logic_->UpdateVisualOnPremiumEntitiesUnlock(AdventurePremiumPassData{"pass_1", 1, {}});
    EXPECT_TRUE(environment_.Saw("locks 1"));
    // Zone 2 opened at two excavations, and its pass is not bought.
    std::int32_t zone = 0;
    EXPECT_TRUE(logic_->TryGetZoneForPremiumBuy(zone));
    EXPECT_EQ(zone, 2);

    // The task is finished while the claim is still running, as the flag below shows; the claim
    // itself needs the frames that follow.
    logic_->ClaimPremiumEntities().GetResult();
    EXPECT_TRUE(logic_->IsEntityClaimInProgress().Value());
    Wait(1.0);
    EXPECT_EQ(StateOf(1, {1, 2}), State::Claimed);
    ASSERT_EQ(rewardSystem_.paid.size(), 2U);
    // The id is the cell's own and not "not fixed", so the reward stored at excavation was paid.
    // Claiming cost no compass.
    EXPECT_EQ(rewardSystem_.paid[1].Id, "1_2");
    EXPECT_EQ(rewardSystem_.paid[1].Source, "adventurePremium");
    EXPECT_EQ(Compasses(), 8);
    EXPECT_EQ(Progress().ClaimedRewardsCount(), 2U);
    EXPECT_FALSE(logic_->IsEntityClaimInProgress().Value());
}

TEST_F(AdventureLogicManagerTest, OneCheckOpensEveryZoneTheCountCoversInOrder) {
    // Four excavations cover the requirements of zones 2 and 3 at once. The count is set before
    // `Start`, because the check runs during initialization.
    records_.progress.ReadWrite().ExcavatedObjectCount = 4;
    Start();

    EXPECT_EQ(opened_, (std::vector<std::int32_t>{2, 3}));
    // The two zones go to the environment in one call and the fog moves once, while the stream and
    // the save points count them one by one.
    EXPECT_EQ(std::count(environment_.calls.begin(), environment_.calls.end(), "zones 2 3"), 1);
    EXPECT_EQ(fog_.moves, 1);
    std::int32_t zone = 0;
    EXPECT_TRUE(logic_->TryGetZoneForPremiumBuy(zone));
    EXPECT_EQ(zone, 3);
    EXPECT_EQ(savePoints_, 2);
}

TEST_F(AdventureLogicManagerTest, AZoneWithoutARequirementStaysClosed) {
    // A zone missing from the requirements is passed over and does not stop the check: zone 3
    // after it still opens.
    zoneInfo_.requirements.erase(2);
    records_.progress.ReadWrite().ExcavatedObjectCount = 100;
    Start();

    EXPECT_EQ(GateOf(2), State::Locked);
    EXPECT_EQ(GateOf(3), State::Unlocked);
    EXPECT_EQ(opened_, std::vector<std::int32_t>{3});
    // A tap in the closed zone is ignored.
    Cell(2, {0, 4}).State = State::Unlocked;
    TapAndFinish(2, {0, 4});
    EXPECT_EQ(StateOf(2, {0, 4}), State::Unlocked);
    EXPECT_TRUE(events_.empty());
}

TEST_F(AdventureLogicManagerTest, TopRowCellsOpenTheNextZoneOnlyOnceItIsOpen) {
    AdventureLevelData map = FixtureMap();
    // Two top-row cells already count as opened toward the next zone, one claimed and one bought
    // but unclaimed; (2, 2) is left locked as the contrast.
    map.ZoneEntities.find(1)->second.find("0_2")->second.State = State::Claimed;
    map.ZoneEntities.find(1)->second.find("1_2")->second.State = State::PremiumUnlocked;
    Start(std::move(map));
    EXPECT_EQ(StateOf(2, {0, 4}), State::Locked);
    EXPECT_EQ(StateOf(2, {1, 4}), State::Locked);
    // A cell waiting for its pass opens nothing in its own zone.
    EXPECT_EQ(StateOf(1, {2, 2}), State::Locked);
    EXPECT_EQ(StateOf(1, {0, 1}), State::Unlocked);

    // Meets zone 2's requirement of two, but the gate stays shut until a batch runs its check.
    // With no compasses, the tap below adds no excavation of its own.
    records_.progress.ReadWrite().ExcavatedObjectCount = 2;
    SetCompasses(0);
    TapAndFinish(1, {2, 1});  // no compass: the batch only runs its checks

    EXPECT_EQ(GateOf(2), State::Unlocked);
    // Columns 0 and 1 open because (0, 2) and (1, 2) lie next to them across the gate's row;
    // column 2 stays shut because (2, 2) was never opened. The bought cell opens its neighbour in
    // the next zone although it opened none in its own.
    EXPECT_EQ(StateOf(2, {0, 4}), State::Unlocked);
    EXPECT_EQ(StateOf(2, {1, 4}), State::Unlocked);
    EXPECT_EQ(StateOf(2, {2, 4}), State::Locked);
}

TEST_F(AdventureLogicManagerTest, LeavingDuringTheFirstWaitUnlocksSavingClearsTheFlagAndKeepsTheExcavation) {
    Start();
    Tap(1, {0, 1});
    Wait(0.2);
    ASSERT_FALSE(saver_.IsSaveFunctionalActive());
    // Changes a record from outside the adventure while saving is off, to see that its request is
    // kept and carried out on leaving.
    mine_.ReadWrite().Level = 7;
    mine_.RequestSave();

    Leave();

    EXPECT_TRUE(saver_.IsSaveFunctionalActive());
    EXPECT_FALSE(logic_->IsEntityClaimInProgress().Value());
    EXPECT_NE(SavedProgress().find(R"("ExcavatedObjectCount":1)"), std::string::npos);
    EXPECT_NE(Read(Root() / "adventureLevel.json").value_or("").find(R"("State":5)"), std::string::npos);
    EXPECT_TRUE(rewardSystem_.paid.empty());
    EXPECT_NE(Read(MainFile("sample.json")).value_or("").find(R"("level":7)"), std::string::npos);
}

TEST_F(AdventureLogicManagerTest, ABatchEndedByLeavingDuringThePresentationOrByAFailureReleasesEverything) {
    rewardSystem_.hold = true;
    Start();
    Tap(1, {0, 1});
    // 38 frames, past the half second, so the reward has been issued and the batch now waits on a
    // presentation that this test never completes.
    Wait(0.6);
    ASSERT_EQ(rewardSystem_.paid.size(), 1U);
    ASSERT_TRUE(logic_->IsEntityClaimInProgress().Value());
    Leave();
    EXPECT_TRUE(saver_.IsSaveFunctionalActive());
    EXPECT_FALSE(logic_->IsEntityClaimInProgress().Value());
    EXPECT_NE(SavedProgress().find(R"("ClaimedRewardsCount":1)"), std::string::npos);

    rewardSystem_.hold = false;
    rewardSystem_.fail = true;
    // A new visit on a fresh map. The records are the same objects, so compasses and progress
    // carry over from the first.
    Start();
    Tap(1, {1, 1});
    Wait(1.0);
    EXPECT_TRUE(saver_.IsSaveFunctionalActive());
    EXPECT_FALSE(logic_->IsEntityClaimInProgress().Value());
    // The reward was never credited: the cell waits for another tap.
    EXPECT_EQ(StateOf(1, {1, 1}), State::Excavated);
    rewardSystem_.fail = false;
    TapAndFinish(1, {1, 1});
    EXPECT_EQ(StateOf(1, {1, 1}), State::Claimed);
}

TEST_F(AdventureLogicManagerTest, ARecordTheMineChangesDuringABatchReachesDiskWhenItEnds) {
    Start();
    Tap(1, {0, 1});
    Wait(0.2);
    mine_.ReadWrite().Level = 42;
    // Even a forced save is held back during a batch. It is not lost: the value is in the file
    // once the batch is over, without another request.
    mine_.ForceSave();
    EXPECT_EQ(Read(MainFile("sample.json")).value_or("").find(R"("level":42)"), std::string::npos);

    Wait(1.0);
    EXPECT_NE(Read(MainFile("sample.json")).value_or("").find(R"("level":42)"), std::string::npos);
}

TEST_F(AdventureLogicManagerTest, PremiumClaimsDoNotStartWhileABatchRunsAndTapsWaitForTheirs) {
    AdventureLevelData map = FixtureMap();
    map.ZoneEntities.find(1)->second.find("1_2")->second.State = State::PremiumUnlocked;
    records_.progress.ReadWrite().BoughtPremiumsInfo.insert_or_assign(
        1, AdventurePremiumPassData{"pass_1", 1, {}});
    Start(std::move(map));

    Tap(1, {0, 1});
    // Refused rather than queued: after the batch ends the cell is still PremiumUnlocked, and it
    // takes a second call to claim it.
    logic_->ClaimPremiumEntities().GetResult();
    Tap(1, {2, 1});  // ignored: a batch runs
    Wait(1.0);
    EXPECT_EQ(StateOf(1, {1, 2}), State::PremiumUnlocked);
    EXPECT_EQ(StateOf(1, {2, 1}), State::Unlocked);
    EXPECT_EQ(rewardSystem_.paid.size(), 1U);

    logic_->ClaimPremiumEntities().GetResult();
    Tap(1, {2, 1});  // ignored: the premium claim runs
    Wait(1.0);
    EXPECT_EQ(StateOf(1, {1, 2}), State::Claimed);
    EXPECT_EQ(StateOf(1, {2, 1}), State::Unlocked);
}

TEST_F(AdventureLogicManagerTest, AVisitThatChangesNothingSendsNothing) {
    AdventureLevelData map = FixtureMap();
    // Opens the lowest row beforehand; the gate of zone 1 is open already, so initialization finds
    // nothing to change, and the visit writes no map and adds no save point.
    for (auto& [localId, cell] : map.ZoneEntities.find(1)->second) {
        if (cell.GridPosition.y == 1) {
            cell.State = State::Unlocked;
        }
    }
    Start(std::move(map));
    EXPECT_EQ(dataChanges_, 0);
    Leave();
    EXPECT_EQ(savePoints_, 0);
    EXPECT_FALSE(Read(Root() / "adventureLevel.json").has_value());
}

}  // namespace
}  // namespace tobrins::adventure
