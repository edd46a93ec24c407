#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdventureLogicTestSupport.h"
#include "AdventureTestSupport.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventurePremiumPassManager.h"
#include "adventure/AdventurePremiumPassesConfig.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/AdventureResourceProvider.h"
#include "adventure/AdventureRewardsManager.h"
#include "adventure/AdventureUtils.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/IAdventurePassPopups.h"
#include "adventure/IAdventurePassStore.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureRewardSystem.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/task/TaskCompletionSource.h"
#include "shop/AdventurePurchaseProcessor.h"
#include "shop/PurchaseInfo.h"
#include "shop/support/CountingBlackout.h"
#include "shop/support/RecordingStarter.h"
#include "userdata/CompassResource.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/RecordTestSupport.h"

namespace tobrins::adventure {
namespace {

using common::EntityType;
using config::UniversalRewardType;
using platform::task::Task;
using State = AdventureEntityState;

// The store as the adventure purchase processor behaves: one waiting purchase, replayed to every
// new subscriber, cleared by PurchaseHandled.
class PassStore final : public IAdventurePassStore {
public:
    platform::reactive::Observable<std::string> PurchasedPassIds() const override { return waiting; }
    void TryBuy(const std::string& productId, const std::string& definitionId) override {
        bought.push_back(productId + "@" + definitionId);
    }
    std::string GetIapPrice(const std::string& definitionId) override { return "$" + definitionId; }
    void PurchaseHandled() override {
        ++handled;
        waiting.SetValueAndForceNotify("");
    }
    // A purchase or a restore delivered by the store.
    void Deliver(const std::string& id) { waiting.SetValueAndForceNotify(id); }

    platform::reactive::ReactiveProperty<std::string> waiting{std::string{}};
    std::vector<std::string> bought;
    int handled = 0;
};

class PassPopups final : public IAdventurePassPopups {
public:
    void ClosePremiumPassPopups() override { ++closed; }
    Task<> AwaitAllPopupsClose() override { co_return; }
    int closed = 0;
};

// Credits each reward at once and names it by its amount; holds its popup while `hold`.
class PassRewardSystem final : public IAdventureRewardSystem {
public:
    platform::numeric::BigInteger GetValue(const meta::rewards::UniversalRewardConfig&, bool) const override {
        return 1;
    }
    platform::numeric::BigInteger GetLevel(const meta::rewards::UniversalRewardConfig&) const override {
        return 1;
    }
    Task<> GiveRewardAsync(meta::rewards::UniversalRewardConfig reward,
                           std::function<void()> onRewardIssued) override {
        if (refused.contains(reward.ValueFormula.value_or(""))) {
            co_return;
        }
        paid.push_back(reward);
        onRewardIssued();
        if (hold) {
            co_await presentation->Task();
        }
    }
    void Release() {
        auto done = std::move(presentation);
        presentation = std::make_unique<platform::task::TaskCompletionSource<>>();
        done->TrySetResult();
    }
    std::vector<std::string> PaidAmounts() const {
        std::vector<std::string> amounts;
        for (const auto& reward : paid) {
            amounts.push_back(reward.ValueFormula.value_or(""));
        }
        return amounts;
    }

    std::vector<meta::rewards::UniversalRewardConfig> paid;
    // Amounts it does not credit, as a reward the game cannot pay now.
    std::set<std::string> refused;
    bool hold = false;
    std::unique_ptr<platform::task::TaskCompletionSource<>> presentation =
        std::make_unique<platform::task::TaskCompletionSource<>>();
};

// The progress record through a proxy that a "kill" replaces with one read back from disk.
class DiskProgress final : public IAdventureProgressProvider, public userdata::ICompassResourceProvider {
public:
    explicit DiskProgress(userdata::UserDataSaver& saver) : saver_(saver), compasses(saver) { Reload(); }
    userdata::IUserDataProxy<AdventureProgressData>& AdventureProgress() override { return *progress; }
    userdata::IUserDataProxy<userdata::CompassResource>& CompassResource() override { return compasses; }
    void Reload() {
        progress = std::make_unique<userdata::UserDataProxy<AdventureProgressData>>(saver_);
        progress->LoadAsync().GetResult();
    }

    userdata::UserDataSaver& saver_;
    std::unique_ptr<userdata::UserDataProxy<AdventureProgressData>> progress;
    userdata::UserDataProxy<userdata::CompassResource> compasses;
};

config::ContentConfig Row(UniversalRewardType type, std::string amount) {
    config::ContentConfig row;
    row.RewardType = type;
    row.Amount = std::move(amount);
    return row;
}

AdventurePremiumPassConfig Pass(std::string id, std::int32_t zone,
                                std::vector<config::ContentConfig> content) {
    AdventurePremiumPassConfig pass;
    pass.Id = std::move(id);
    pass.ZoneNumber = zone;
    pass.OfferId = "store." + pass.Id;
    pass.Content = std::move(content);
    return pass;
}

// Two open zones of two cells each, the second cell of each premium and dug before its pass
// (PremiumLocked); a third zone closed.
AdventureLevelData PassMap() {
    AdventureLevelData map;
    map.FieldSize = {2, 9};
    for (std::int32_t zone = 1; zone <= 3; ++zone) {
        AdventureLevelData::ZoneCells cells;
        for (std::int32_t x = 0; x < 2; ++x) {
            AdventureEntity cell;
            cell.EntityType = EntityType::AdventureGem;
            cell.GridPosition = {x, 3 * zone - 2};
            cell.Cells = {cell.GridPosition};
            cell.IsPremium = x == 1;
            cell.State = zone == 3 ? State::Locked : (x == 1 ? State::PremiumLocked : State::Claimed);
            cells.insert_or_assign(cell.LocalId(), cell);
        }
        map.ZoneEntities.insert_or_assign(zone, std::move(cells));
        BaseAdventureEntity gate;
        gate.EntityType = EntityType::AdventureGate;
        gate.GridPosition = {1, 3 * zone - 3};
        gate.State = zone == 3 ? State::Locked : State::Unlocked;
        map.ZoneGates.insert_or_assign(zone, gate);
        map.Decorations.insert_or_assign(zone, std::vector<AdventureDecorationEntity>{});
    }
    return map;
}

class AdventurePremiumPassManagerTest : public userdata::test_support::RecordFixture {
protected:
    AdventurePremiumPassManagerTest() {
        records_.compasses.LoadAsync().GetResult();
        configs_.zones.insert_or_assign(
            1, AdventureZoneVisualConfig{1, common::AdventureVisualTypes::Maya, "Zone_Maya", 0});
        configs_.zones.insert_or_assign(
            2, AdventureZoneVisualConfig{2, common::AdventureVisualTypes::Vikings, "Zone_Vikings", 1});
        configs_.passes.insert_or_assign(
            2, std::vector<AdventurePremiumPassConfig>{
                   Pass("pass.2.base", 2, {Row(UniversalRewardType::PremiumPass, "1")}),
                   Pass("pass.2.extended", 2,
                        {Row(UniversalRewardType::PremiumPass, "1"), Row(UniversalRewardType::Gem, "50"),
                         Row(UniversalRewardType::Elixir, "7")})});
        auto resources = std::make_shared<AdventureResourceProvider>();
        for (const auto theme : {common::AdventureVisualTypes::Maya, common::AdventureVisualTypes::Vikings}) {
            VisualContainer visual;
            visual.VisualType = theme;
            visual.RegionTicket = "ticket." + std::to_string(static_cast<int>(theme));
            resources->VisualContainers.push_back(visual);
        }
        resources_ = resources;
        controller_.SetLevelData(PassMap());
        Visit();
    }

    // The services of a new visit over what is saved now.
    void Visit() {
        passes_.reset();
        logic_ = std::make_unique<AdventureLogicManager>(
            AdventureLogicManager::Services{environment_, fog_, clicks_, global_, mode_, records_, records_,
                                            rewards_, zoneInfo_, controller_, saver_, popups_});
        passes_ = std::make_unique<AdventurePremiumPassManager>(AdventurePremiumPassManager::Services{
            *logic_, controller_, configs_, [this] { return resources_; },
            [](const std::string& formula) { return platform::numeric::BigInteger(std::stoll(formula)); },
            [](UniversalRewardType type) -> std::optional<std::string> {
                return "icon." + std::to_string(static_cast<int>(type));
            },
            records_, rewardSystem_, *storeInUse_, passPopups_});
        passes_->OnPremiumBought()
            .Subscribe([this](const AdventurePremiumPassData& pass) { bought_.push_back(pass.Id); })
            .AddTo(subscriptions_);
    }
    // The game is killed: the services go without saving, and the next run reads the disk.
    void Kill() {
        const std::string onDisk = Read(Root() / "adventureData.json").value_or("");
        passes_.reset();
        logic_.reset();
        Write(Root() / "adventureData.json", onDisk);
        records_.Reload();
    }
    // The start-up delay and a few frames.
    void Start() {
        passes_->Initialize();
        RunFrames(static_cast<int>(AdventurePremiumPassManager::StartDelaySeconds * 60.0) + 5);
    }
    // The passes as the disk holds them.
    platform::json::OrderedMap<std::int32_t, AdventurePremiumPassData> SavedPasses() {
        return Load<AdventureProgressData>()->ReadOnly().BoughtPremiumsInfo();
    }
    State PremiumCellOf(std::int32_t zone) {
        return controller_.LevelData()
            .TryGetEntity(zone, AdventureUtils::GridPositionToId({1, 3 * zone - 2}))
            ->State;
    }

    test_support::NoAuthoredMaps maps_;
    DiskProgress records_{saver_};
    AdventureLevelDataController controller_{maps_, saver_, records_};
    test_support::RecordingEnvironment environment_;
    test_support::CountingFog fog_;
    test_support::ScriptedClicks clicks_;
    test_support::CountingPopups popups_;
    test_support::RecordSet global_{saver_};
    test_support::RecordSet mode_{saver_};
    test_support::FixedZoneInfo zoneInfo_;
    test_support::HeldConfigs configs_;
    PassRewardSystem rewardSystem_;
    AdventureRewardsManager rewards_{rewardSystem_, configs_, records_};
    PassStore store_;
    IAdventurePassStore* storeInUse_ = &store_;
    PassPopups passPopups_;
    std::shared_ptr<const AdventureResourceProvider> resources_;
    platform::reactive::CompositeDisposable subscriptions_;
    std::vector<std::string> bought_;
    std::unique_ptr<AdventureLogicManager> logic_;
    std::unique_ptr<AdventurePremiumPassManager> passes_;
};

TEST_F(AdventurePremiumPassManagerTest,
       ABoughtPassOpensItsZonesPremiumCellsPaysItsContentInOrderAndIsHandledOnce) {
    Start();
    store_.Deliver("pass.2.extended");
    RunFrames(3);

    EXPECT_EQ(PremiumCellOf(2), State::PremiumUnlocked);
    EXPECT_EQ(PremiumCellOf(1), State::PremiumLocked);
    ASSERT_EQ(rewardSystem_.paid.size(), 3U);
    // The ticket is shown as the zone's, titled with the zone's name.
    EXPECT_EQ(rewardSystem_.paid[0].Type, UniversalRewardType::PremiumPass);
    EXPECT_EQ(rewardSystem_.paid[0].Id, "Zone_Vikings");
    EXPECT_EQ(rewardSystem_.paid[0].AdventureVisualType, common::AdventureVisualTypes::Vikings);
    EXPECT_EQ(rewardSystem_.PaidAmounts(), (std::vector<std::string>{"1", "50", "7"}));
    for (const auto& reward : rewardSystem_.paid) {
        EXPECT_EQ(reward.Source, "adventurePass");
    }
    EXPECT_EQ(store_.handled, 1);
    EXPECT_EQ(bought_, std::vector<std::string>{"pass.2.extended"});
    EXPECT_EQ(passPopups_.closed, 1);
    EXPECT_TRUE(environment_.Saw("locks 2"));
    const auto saved = SavedPasses();
    ASSERT_TRUE(saved.contains(2));
    EXPECT_EQ(saved.at(2).Id, "pass.2.extended");
    EXPECT_TRUE(saved.at(2).RewardsToGive.empty());
}

// A purchase delivered again pays nothing: the store's restore in the same visit, and a visit
// left before the store was told (the processor replays it to the next visit's subscription).
class PassDeliveredAgainTest : public AdventurePremiumPassManagerTest,
                               public ::testing::WithParamInterface<bool> {};

TEST_P(PassDeliveredAgainTest, PaysNothingAndIsHandled) {
    const bool nextVisit = GetParam();
    Start();
    store_.Deliver("pass.2.base");
    RunFrames(3);
    ASSERT_EQ(rewardSystem_.paid.size(), 1U);
    if (nextVisit) {
        // As if the store had not been told: the purchase still waits.
        store_.waiting.SetValueAndForceNotify("pass.2.base");
        Visit();
        Start();
    } else {
        store_.Deliver("pass.2.base");
        RunFrames(3);
    }
    EXPECT_EQ(rewardSystem_.paid.size(), 1U);
    EXPECT_EQ(store_.waiting.Value(), "");
    EXPECT_EQ(bought_.size(), 1U);
    EXPECT_EQ(SavedPasses().at(2).Id, "pass.2.base");
}

INSTANTIATE_TEST_SUITE_P(RestoreOrNextVisit, PassDeliveredAgainTest, ::testing::Values(false, true));

// The game is killed while a row's popup is shown: the rows credited are not paid again, the rest
// is paid at the next start, each once.
class KillBetweenRowsTest : public AdventurePremiumPassManagerTest,
                            public ::testing::WithParamInterface<std::size_t> {};

TEST_P(KillBetweenRowsTest, ResumesAtTheNextStartAndPaysEachRowOnce) {
    const std::size_t creditedBeforeKill = GetParam();
    rewardSystem_.hold = true;
    Start();
    store_.Deliver("pass.2.extended");
    RunFrames(2);
    for (std::size_t released = 1; released < creditedBeforeKill; ++released) {
        rewardSystem_.Release();
        RunFrames(2);
    }
    ASSERT_EQ(rewardSystem_.paid.size(), creditedBeforeKill);
    // The pass and its unpaid rows are on disk, the credited ones gone from it.
    EXPECT_EQ(SavedPasses().at(2).RewardsToGive.size(), 3U - creditedBeforeKill);
    Kill();
    rewardSystem_.hold = false;
    Visit();
    Start();
    EXPECT_EQ(rewardSystem_.PaidAmounts(), (std::vector<std::string>{"1", "50", "7"}));
    EXPECT_TRUE(SavedPasses().at(2).RewardsToGive.empty());
    // The purchase was handled once its record was saved: a restore pays nothing more.
    store_.Deliver("pass.2.extended");
    RunFrames(3);
    EXPECT_EQ(rewardSystem_.paid.size(), 3U);
}

INSTANTIATE_TEST_SUITE_P(AfterTheFirstOrSecondRow, KillBetweenRowsTest, ::testing::Values(1U, 2U));

// The store paid the pass and the game quit before it was applied: the waiting list on disk brings
// it back at the next start; one applied already is only taken off the list.
TEST_F(AdventurePremiumPassManagerTest, APassPaidBeforeAQuitIsAppliedFromTheWaitingListAtTheNextStart) {
    auto& progress = records_.AdventureProgress();
    progress.ReadWrite().BoughtPremiumsInfo.insert_or_assign(1, AdventurePremiumPassData{"pass.1", 1, {}});
    progress.ReadWrite().PendingPremiumPasses = {"pass.1", "pass.2.extended"};
    configs_.passes.insert_or_assign(
        1, std::vector<AdventurePremiumPassConfig>{Pass("pass.1", 1, {Row(UniversalRewardType::Gem, "9")})});
    progress.ForceSave();
    Kill();
    Visit();
    Start();
    EXPECT_EQ(rewardSystem_.PaidAmounts(), (std::vector<std::string>{"1", "50", "7"}));
    EXPECT_EQ(PremiumCellOf(2), State::PremiumUnlocked);
    EXPECT_EQ(bought_, std::vector<std::string>{"pass.2.extended"});
    EXPECT_TRUE(Load<AdventureProgressData>()->ReadOnly().PendingPremiumPasses().empty());
    EXPECT_EQ(SavedPasses().at(2).Id, "pass.2.extended");
}

// The store's side as the game has it: the adventure purchase processor, over a recording purchase
// starter. A new processor after each kill, as a new run of the game has.
class StoreProcessor {
public:
    explicit StoreProcessor(test_support::HeldConfigs& configs, IAdventureProgressProvider& progress) {
        processor.SetPassCheck([&configs](const std::string& id) {
            return configs.AdventurePremiumPassesConfig().Query(id) != nullptr;
        });
        processor.SetPendingPasses(&progress);
    }
    // What the purchase manager does with a paid purchase: true lets it confirm the purchase.
    bool Paid(const std::string& id) {
        shop::PurchaseInfo info;
        info.Id = id;
        info.Product.TransactionId = "tx-" + id;
        auto answer = processor.ProcessPurchase(info);
        EXPECT_TRUE(answer.IsCompleted());
        return answer.GetResult();
    }

    shop::testing::CountingBlackout blackout;
    platform::reactive::Event<bool> pause;
    shop::testing::RecordingStarter starter;
    shop::AdventurePurchaseProcessor processor{starter, pause, blackout};
};

TEST_F(AdventurePremiumPassManagerTest,
       PurchasesThroughTheProcessorAreOnDiskBeforeTheStoreIsToldAndPayOncePerRow) {
    // Bought while the mode is closed, the game quits before the next visit.
    auto store = std::make_unique<StoreProcessor>(configs_, records_);
    EXPECT_TRUE(store->Paid("pass.2.extended"));
    EXPECT_FALSE(store->Paid("pass.retired"));
    EXPECT_EQ(Load<AdventureProgressData>()->ReadOnly().PendingPremiumPasses(),
              std::vector<std::string>{"pass.2.extended"});
    Kill();

    // The next visit applies it; its popup is shown when the game quits again.
    store = std::make_unique<StoreProcessor>(configs_, records_);
    storeInUse_ = &store->processor;
    rewardSystem_.hold = true;
    Visit();
    Start();
    ASSERT_EQ(rewardSystem_.paid.size(), 1U);
    EXPECT_TRUE(Load<AdventureProgressData>()->ReadOnly().PendingPremiumPasses().empty());
    Kill();

    // The visit after pays the rest; a restore of the pass by the store pays nothing.
    store = std::make_unique<StoreProcessor>(configs_, records_);
    storeInUse_ = &store->processor;
    rewardSystem_.hold = false;
    Visit();
    Start();
    EXPECT_TRUE(store->Paid("pass.2.extended"));
    RunFrames(3);
    EXPECT_EQ(rewardSystem_.PaidAmounts(), (std::vector<std::string>{"1", "50", "7"}));
    EXPECT_TRUE(SavedPasses().at(2).RewardsToGive.empty());
    EXPECT_TRUE(Load<AdventureProgressData>()->ReadOnly().PendingPremiumPasses().empty());
    EXPECT_EQ(store->processor.PurchaseProperty().Value().Id, "");
    passes_.reset();
}

// A row the reward system cannot credit now holds back none of the others and is paid at a later
// start.
TEST_F(AdventurePremiumPassManagerTest, ARowNotCreditedStaysInTheRecordBehindTheOthersAndIsPaidLater) {
    rewardSystem_.refused = {"50"};
    Start();
    store_.Deliver("pass.2.extended");
    RunFrames(3);
    EXPECT_EQ(rewardSystem_.PaidAmounts(), (std::vector<std::string>{"1", "7"}));
    ASSERT_EQ(SavedPasses().at(2).RewardsToGive.size(), 1U);
    EXPECT_EQ(SavedPasses().at(2).RewardsToGive[0].Amount, "50");
    EXPECT_EQ(store_.handled, 1);

    rewardSystem_.refused.clear();
    Visit();
    Start();
    EXPECT_EQ(rewardSystem_.PaidAmounts(), (std::vector<std::string>{"1", "7", "50"}));
    EXPECT_TRUE(SavedPasses().at(2).RewardsToGive.empty());
}

TEST_F(AdventurePremiumPassManagerTest, APassWithoutConfigOrMapZoneIsLeftWaitingAtTheStoreAndPaysNothing) {
    configs_.passes.insert_or_assign(9, std::vector<AdventurePremiumPassConfig>{Pass("pass.9", 9, {})});
    Start();
    for (const char* id : {"pass.unknown", "pass.9"}) {
        SCOPED_TRACE(id);
        store_.Deliver(id);
        RunFrames(3);
        EXPECT_EQ(store_.waiting.Value(), id);
        EXPECT_EQ(store_.handled, 0);
    }
    EXPECT_TRUE(rewardSystem_.paid.empty());
    EXPECT_TRUE(bought_.empty());
    EXPECT_TRUE(SavedPasses().empty());
}

TEST_F(AdventurePremiumPassManagerTest, AZoneWithoutConfigPaysItsTicketUnderTheFirstZonesNameAndTheme) {
    configs_.zones.erase(2);
    Start();
    store_.Deliver("pass.2.base");
    RunFrames(3);
    ASSERT_EQ(rewardSystem_.paid.size(), 1U);
    EXPECT_EQ(rewardSystem_.paid[0].Id, "Zone_Maya");
    EXPECT_EQ(rewardSystem_.paid[0].AdventureVisualType, common::AdventureVisualTypes::Maya);
    EXPECT_TRUE(log_.Contains("Region Config is not found for number: 2"));
}

TEST_F(AdventurePremiumPassManagerTest, PurchasesAreTakenOnlyAfterTheStartDelay) {
    store_.Deliver("pass.2.base");
    passes_->Initialize();
    RunFrames(60);
    EXPECT_TRUE(rewardSystem_.paid.empty());
    RunFrames(70);
    EXPECT_EQ(rewardSystem_.paid.size(), 1U);
}

// The extended pass after the base one: the cells stay open, the record names the extended pass
// (so its replay pays nothing) and its whole content is paid.
TEST_F(AdventurePremiumPassManagerTest, ASecondPassOfAZonePaysItsContentAndIsNamedByTheRecord) {
    Start();
    store_.Deliver("pass.2.base");
    RunFrames(3);
    store_.Deliver("pass.2.extended");
    RunFrames(3);
    store_.Deliver("pass.2.extended");
    RunFrames(3);
    EXPECT_EQ(rewardSystem_.PaidAmounts(), (std::vector<std::string>{"1", "1", "50", "7"}));
    EXPECT_EQ(PremiumCellOf(2), State::PremiumUnlocked);
    EXPECT_EQ(SavedPasses().at(2).Id, "pass.2.extended");
}

TEST_F(AdventurePremiumPassManagerTest, BuyingStartsTheStorePurchaseOfAKnownPassOnly) {
    passes_->BuyPremiumPass("pass.2.extended");
    passes_->BuyPremiumPass("pass.unknown");
    EXPECT_EQ(store_.bought, std::vector<std::string>{"pass.2.extended@store.pass.2.extended"});
}

TEST_F(AdventurePremiumPassManagerTest, TheViewsDescribeTheHighestOpenZoneWithoutAPass) {
    records_.AdventureProgress().ReadWrite().ClaimedRewardsByZone.insert_or_assign(2, 1);

    const AdventureHudPremiumPassPanelViewData panel = passes_->GetPremiumPassPanelViewData();
    EXPECT_EQ(panel, (AdventureHudPremiumPassPanelViewData{"Zone_Vikings", "1/2", true, "ticket.1"}));

    const AdventurePremiumPassPopupViewData popup = passes_->GetPremiumPassesView();
    EXPECT_EQ(popup.RegionNameKey, "Zone_Vikings");
    EXPECT_EQ(popup.RegionIcon, "ticket.1");
    ASSERT_EQ(popup.PremiumPremiumPassData.size(), 2U);
    EXPECT_EQ(popup.PremiumPremiumPassData[0],
              (AdventurePremiumPassViewData{"pass.2.base", 2, "$store.pass.2.base", {}}));
    // The ticket is not a row of its own.
    EXPECT_EQ(popup.PremiumPremiumPassData[1].Rewards,
              (std::vector<AdventurePremiumPassRewardViewData>{{"icon.0", "50"}, {"icon.1", "7"}}));

    // With a pass in every open zone, the last open zone is described and nothing is offered.
    for (const std::int32_t zone : {1, 2}) {
        records_.AdventureProgress().ReadWrite().BoughtPremiumsInfo.insert_or_assign(
            zone, AdventurePremiumPassData{"bought", zone, {}});
    }
    EXPECT_EQ(passes_->GetPremiumPassPanelViewData(),
              (AdventureHudPremiumPassPanelViewData{"Zone_Vikings", "1/2", false, "ticket.1"}));
}

struct SpoiledViews {
    const char* name;
    void (*spoil)(test_support::HeldConfigs& configs,
                  std::shared_ptr<const AdventureResourceProvider>& resources);
    bool panelDefault;
};

class SpoiledViewsTest : public AdventurePremiumPassManagerTest,
                         public ::testing::WithParamInterface<SpoiledViews> {};

TEST_P(SpoiledViewsTest, TheViewsAreDefaultWithoutTheirConfigsOrVisuals) {
    GetParam().spoil(configs_, resources_);
    EXPECT_EQ(passes_->GetPremiumPassesView(), AdventurePremiumPassPopupViewData::Default());
    EXPECT_EQ(passes_->GetPremiumPassPanelViewData() == AdventureHudPremiumPassPanelViewData::Default(),
              GetParam().panelDefault);
}

INSTANTIATE_TEST_SUITE_P(
    Missing, SpoiledViewsTest,
    ::testing::Values(
        SpoiledViews{"NoPassesForTheZone", [](auto& configs, auto&) { configs.passes.clear(); }, false},
        SpoiledViews{"NoZoneConfig", [](auto& configs, auto&) { configs.zones.erase(2); }, true},
        SpoiledViews{"NoContentAsset", [](auto&, auto& resources) { resources = nullptr; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tobrins::adventure
