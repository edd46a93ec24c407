/*
 * Runs the bonus rewards service against a fake panel, a fake reward system and records whose save
 * file can be read back. Stored state is prepared before Start, because the service acts on it
 * while it initializes. Collected compasses are those in hand minus the stored baseline. A tap
 * goes through the panel's handler to the reward system, which credits, reports the credit and may
 * then wait on a held presentation until Release. The claim is recorded at the credit; the claimed
 * event follows once the presentation ends.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdventureTestSupport.h"
#include "adventure/AdventureBonusRewardsConfig.h"
#include "adventure/AdventureBonusRewardsService.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/IAdventureBonusRewardsEnvironment.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureRewardSystem.h"
#include "adventure/IBonusRewardClickHandler.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "userdata/CompassResource.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/RecordTestSupport.h"

namespace tobrins::adventure {
namespace {

using platform::task::Task;
using State = AdventureEntityState;

// The panel as the environment would show it.
class BonusPanel final : public IAdventureBonusRewardsEnvironment {
public:
    void InitializeBonusRewardsVisual(IBonusRewardClickHandler& clickHandler) override {
        // Tests tap through this pointer as a player would. Whether it is set is also what IsShown
        // reports.
        handler = &clickHandler;
        ++created;
    }
    void DestroyBonusRewardsVisual() override {
        handler = nullptr;
        ++destroyed;
    }
    void UpdateBonusRewardsState(const Targets& targets, std::int32_t collectedCount,
                                 const std::set<std::int32_t>& claimedSet) override {
        // Each update replaces the page, so it holds the thresholds of the last update in the
        // order they came. The rewards next to them are not kept.
        page.clear();
        for (const auto& [threshold, reward] : targets) {
            page.push_back(threshold);
        }
        collected = collectedCount;
        claimed = claimedSet;
    }
    bool IsShown() const { return handler != nullptr; }

    IBonusRewardClickHandler* handler = nullptr;
    int created = 0;
    int destroyed = 0;
    std::vector<std::int32_t> page;
    // Starts at -1, so an update that reports 0 collected can be told from no update at all.
    std::int32_t collected = -1;
    std::set<std::int32_t> claimed;
};

// Credits at once; holds the presentation until released, or fails before or after crediting.
class BonusRewardSystem final : public IAdventureRewardSystem {
public:
    platform::numeric::BigInteger GetValue(const meta::rewards::UniversalRewardConfig&, bool) const override {
        return 1;
    }
    platform::numeric::BigInteger GetLevel(const meta::rewards::UniversalRewardConfig&) const override {
        return 1;
    }
    // The reward is taken by value, so the coroutine keeps its own copy while it waits on the
    // presentation.
    Task<> GiveRewardAsync(meta::rewards::UniversalRewardConfig reward,
                           std::function<void()> onRewardIssued) override {
        // Thrown before anything is recorded or reported, so paid stays as it was and
        // onRewardIssued is not called.
        if (failBeforeCredit) {
            throw std::runtime_error("the store is gone");
        }
        paid.push_back(reward.ValueFormula.value_or(""));
        sources.push_back(reward.Source);
        if (onCredit) {
            onCredit();
        }
        // Called before the wait, which lets a test look at the state between the credit and the
        // end of the popup.
        onRewardIssued();
        if (hold) {
            co_await presentation->Task();
        }
    }
    void Release() {
        // The source is swapped for a fresh one before it is completed. Completing it can resume
        // the service at once, and the service may start the next payment inside that call; that
        // payment has to wait on the new source, not on the finished one.
        auto done = std::move(presentation);
        presentation = std::make_unique<platform::task::TaskCompletionSource<>>();
        done->TrySetResult();
    }

    std::vector<std::string> paid;
    std::vector<std::string> sources;
    std::function<void()> onCredit;
    bool hold = false;
    bool failBeforeCredit = false;
    std::unique_ptr<platform::task::TaskCompletionSource<>> presentation =
        std::make_unique<platform::task::TaskCompletionSource<>>();
};

// One open zone of two cells, both claimed; `cleared` false leaves one to dig.
AdventureLevelData BonusMap(bool cleared) {
    AdventureLevelData map;
    map.FieldSize = {2, 2};
    AdventureLevelData::ZoneCells cells;
    for (std::int32_t x = 0; x < 2; ++x) {
        AdventureEntity cell;
        cell.EntityType = common::EntityType::AdventureGem;
        cell.GridPosition = {x, 1};
        cell.Cells = {cell.GridPosition};
        // The cell at x = 0 is claimed in both variants, so the flag decides just the one at x =
        // 1.
        cell.State = cleared || x == 0 ? State::Claimed : State::Unlocked;
        cells.insert_or_assign(cell.LocalId(), cell);
    }
    map.ZoneEntities.insert_or_assign(1, std::move(cells));
    BaseAdventureEntity gate;
    gate.EntityType = common::EntityType::AdventureGate;
    gate.GridPosition = {1, 0};
    gate.State = State::Unlocked;
    map.ZoneGates.insert_or_assign(1, gate);
    map.Decorations.insert_or_assign(1, std::vector<AdventureDecorationEntity>{});
    return map;
}

// Gems as many as the threshold, so a payment names its threshold.
AdventureBonusRewardsConfig Ladder(const std::vector<std::int32_t>& thresholds) {
    AdventureBonusRewardsConfig config;
    for (const std::int32_t threshold : thresholds) {
        config::ContentConfig reward;
        reward.RewardType = config::UniversalRewardType::Gem;
        // Threshold 10 gives the amount "10", and that is the text the tests look for in
        // rewards_.paid.
        reward.Amount = std::to_string(threshold);
        config.insert_or_assign(threshold, reward);
    }
    return config;
}

// Owns what the service works with. Members are destroyed in reverse order, so service_, declared
// last, goes first, while the controller, the panel and the records it uses still exist.
class AdventureBonusRewardsServiceTest : public userdata::test_support::RecordFixture {
protected:
    AdventureBonusRewardsServiceTest() {
        // Both records are loaded here, before a test writes to them.
        records_.progress.LoadAsync().GetResult();
        records_.compasses.LoadAsync().GetResult();
    }

    void SetCompasses(std::int64_t count) { records_.compasses.ReadWrite().ResetWithRedraw(count); }
    // The bonus as a visit finds it: switched on at `initial` compasses with `claimed` paid.
    void SwitchedOnAt(std::int64_t initial, std::set<std::int32_t> claimed = {}) {
        auto& bonus = records_.progress.ReadWrite().BonusRewardsData;
        bonus.InitialCompassesCount = initial;
        bonus.ClaimedRewards = std::move(claimed);
    }
    AdventureBonusRewardsService& Start(bool cleared = true,
                                        std::vector<std::int32_t> ladder = {10, 20, 30, 40},
                                        std::int32_t pageSize = 2) {
        config_ = Ladder(ladder);
        // This destroys the controller of an earlier Start, so a test that calls Start again
        // resets service_ first.
        controller_ = std::make_unique<AdventureLevelDataController>(maps_, saver_, records_);
        controller_->SetLevelData(BonusMap(cleared));
        service_ = std::make_unique<AdventureBonusRewardsService>(
            AdventureBonusRewardsService::Services{*controller_, records_, records_, config_, pageSize,
                                                   panel_, rewards_, dataChanged_.AsObservable()});
        // Both subscriptions are made before Initialize, because switching on already happens
        // inside it and the event would otherwise be missed.
        service_->OnSystemActivatedStream().Subscribe([this] { ++activations_; }).AddTo(subscriptions_);
        service_->BonusRewardClaimed()
            .Subscribe([this](const AdventureBonusRewardsService::AdventureBonusRewardInfo& info) {
                claimedEvents_.push_back(info.Compass);
                lastClaimed_ = info;
            })
            .AddTo(subscriptions_);
        service_->Initialize();
        return *service_;
    }
    const BonusRewardsData& Bonus() const { return records_.progress.ReadOnly().BonusRewardsData(); }
    // The text of the save file, or an empty string when there is none. It shows that a claim was
    // written out and not just changed in memory.
    std::string SavedProgress() const { return Read(Root() / "adventureData.json").value_or(""); }

    test_support::NoAuthoredMaps maps_;
    test_support::Records records_{saver_};
    BonusPanel panel_;
    BonusRewardSystem rewards_;
    AdventureBonusRewardsConfig config_;
    platform::reactive::Subject<platform::reactive::Unit> dataChanged_;
    platform::reactive::CompositeDisposable subscriptions_;
    int activations_ = 0;
    std::vector<std::int32_t> claimedEvents_;
    AdventureBonusRewardsService::AdventureBonusRewardInfo lastClaimed_;
    std::unique_ptr<AdventureLevelDataController> controller_;
    std::unique_ptr<AdventureBonusRewardsService> service_;
};

TEST_F(AdventureBonusRewardsServiceTest, ThePanelShowsThePageOfTheTargetThreshold) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> ladder;
        std::int64_t collected;
        std::set<std::int32_t> claimed;
        std::vector<std::int32_t> page;
    };
    // A page size of 2 splits {10, 20, 30, 40} into {10, 20} and {30, 40}. With 25 collected and
    // nothing claimed, 10 is the target and the first page shows. Once 10 and 20 are claimed, the
    // target is 30, though not reached yet, and the second page shows.
    const std::vector<Case> cases{
        {"a reached unclaimed threshold is the target", {10, 20, 30, 40}, 25, {}, {10, 20}},
        {"after those, the first above", {10, 20, 30, 40}, 25, {10, 20}, {30, 40}},
        {"past the last, the last page", {10, 20, 30, 40}, 45, {10, 20, 30, 40}, {30, 40}},
        {"nothing reached: the first page", {10, 20, 30, 40}, 3, {}, {10, 20}},
        {"a short last page shows what exists", {10, 20, 30}, 35, {10, 20}, {30}},
        {"a short last page past the end", {10, 20, 30}, 99, {10, 20, 30}, {30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh panel per case, so that created counts this case's start alone.
        panel_ = BonusPanel{};
        SwitchedOnAt(100, c.claimed);
        // The baseline is 100, so a case with 25 collected has 125 compasses in hand.
        SetCompasses(100 + c.collected);
        Start(true, c.ladder, 2);
        EXPECT_EQ(panel_.page, c.page);
        EXPECT_EQ(panel_.collected, c.collected);
        EXPECT_EQ(panel_.claimed, c.claimed);
        EXPECT_EQ(panel_.created, 1);
        // The stored data already had the bonus on, and resuming it is not reported as an
        // activation.
        EXPECT_EQ(activations_, 0);
        service_.reset();
    }
}

TEST_F(AdventureBonusRewardsServiceTest, AClearedMapSwitchesOnAtTheCompassesInHand) {
    SetCompasses(120);
    auto& service = Start();

    EXPECT_TRUE(service.IsServiceActive());
    // With no baseline stored, the 120 in hand become the starting point, so the panel begins at 0
    // and 130 in hand later gives 130 - 120 = 10.
    EXPECT_EQ(Bonus().InitialCompassesCount, 120);
    EXPECT_EQ(activations_, 1);
    EXPECT_TRUE(panel_.IsShown());
    EXPECT_EQ(panel_.collected, 0);

    SetCompasses(130);  // the redraw updates the panel
    EXPECT_EQ(service.CollectedCompasses(), 10);
    EXPECT_EQ(panel_.page, (std::vector<std::int32_t>{10, 20}));
    EXPECT_EQ(panel_.collected, 10);
    EXPECT_EQ(activations_, 1);
}

TEST_F(AdventureBonusRewardsServiceTest, AnUnclearedMapOrAnEmptyLadderKeepsTheBonusOff) {
    SetCompasses(50);
    Start(false);
    EXPECT_FALSE(service_->IsServiceActive());
    EXPECT_EQ(panel_.created, 0);
    service_.reset();

    Start(true, {});
    // Gives the service a second occasion to switch on, after the one at Start.
    dataChanged_.OnNext({});
    EXPECT_FALSE(service_->IsServiceActive());
    EXPECT_EQ(panel_.created, 0);
    EXPECT_EQ(activations_, 0);
    // One error for both occasions, so the message about the empty ladder is not repeated with
    // every data change.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 1U);
    EXPECT_TRUE(log_.Contains("no thresholds"));
    service_.reset();

    // Switched on in an earlier visit, and the ladder is gone since: the panel gets an empty page,
    // which hides it, and a tap pays nothing.
    SwitchedOnAt(10);
    SetCompasses(30);
    Start(true, {});
    EXPECT_EQ(panel_.created, 1);
    EXPECT_TRUE(panel_.page.empty());
    panel_.handler->OnBonusRewardClicked(10);
    EXPECT_TRUE(rewards_.paid.empty());
}

TEST_F(AdventureBonusRewardsServiceTest, ABrokenThresholdOrBaselineIsLoggedAndLeftOut) {
    SwitchedOnAt(-7);  // not a compass count
    SetCompasses(40);
    Start(true, {0, 10, 20});
    // A threshold of 0 is dropped, and the valid ones beside it stay in use.
    EXPECT_EQ(service_->Ladder(), (std::vector<std::int32_t>{10, 20}));
    // Off, then on afresh at the compasses in hand, since the map is cleared.
    EXPECT_EQ(Bonus().InitialCompassesCount, 40);
    EXPECT_EQ(activations_, 1);
    // With 40 in hand and a baseline of 40 the collected count is 0, so a threshold of 0 would
    // count as reached; the tap pays nothing because 0 is not in the ladder.
    panel_.handler->OnBonusRewardClicked(0);
    EXPECT_TRUE(rewards_.paid.empty());
    EXPECT_TRUE(log_.Contains("threshold 0 is not positive"));
    EXPECT_TRUE(log_.Contains("baseline -7"));
}

TEST_F(AdventureBonusRewardsServiceTest, ATapPaysOnlyAReachedUnpaidThresholdAndRecordsItWithTheCredit) {
    SwitchedOnAt(100);
    SetCompasses(115);
    Start();
    // Keeps the popup open, so the checks below see the moment after the credit and before the end
    // of the presentation.
    rewards_.hold = true;

    // 115 in hand minus the baseline of 100 gives 15 collected, so 10 is reached and 20 is not.
    // The tap on 15 matches the collected count but no step of the ladder.
    panel_.handler->OnBonusRewardClicked(20);  // not reached, whatever the panel shows
    panel_.handler->OnBonusRewardClicked(15);  // not a threshold
    EXPECT_TRUE(rewards_.paid.empty());

    panel_.handler->OnBonusRewardClicked(10);
    ASSERT_EQ(rewards_.paid, (std::vector<std::string>{"10"}));
    EXPECT_EQ(rewards_.sources, (std::vector<std::string>{"adventureBonus"}));
    EXPECT_EQ(Bonus().ClaimedRewards, (std::set<std::int32_t>{10}));
    // The file already holds the claim while the popup is open, so a game closed at this point
    // would not offer the threshold again.
    EXPECT_NE(SavedProgress().find("\"ClaimedRewards\":[10]"), std::string::npos) << SavedProgress();
    EXPECT_EQ(panel_.claimed, (std::set<std::int32_t>{10}));
    EXPECT_TRUE(claimedEvents_.empty());  // the popup is still open

    panel_.handler->OnBonusRewardClicked(10);  // paid already
    EXPECT_EQ(rewards_.paid.size(), 1U);

    rewards_.Release();
    EXPECT_EQ(claimedEvents_, (std::vector<std::int32_t>{10}));
    // Searching backwards from position 0 makes this a prefix check: the text must begin this way,
    // and the reward after it is not compared.
    EXPECT_EQ(lastClaimed_.ToString().rfind("AdventureBonusRewardInfo { Compass = 10, Reward = {", 0), 0U)
        << lastClaimed_.ToString();
}

TEST_F(AdventureBonusRewardsServiceTest, APaymentThatFailsBeforeTheCreditIsOfferedAgain) {
    SwitchedOnAt(100);
    SetCompasses(115);
    Start();
    rewards_.failBeforeCredit = true;
    panel_.handler->OnBonusRewardClicked(10);
    EXPECT_TRUE(Bonus().ClaimedRewards.empty());
    EXPECT_TRUE(claimedEvents_.empty());

    rewards_.failBeforeCredit = false;
    // The same threshold is tapped again to show that the failed attempt left neither a claim nor
    // a payment in progress that would block it.
    panel_.handler->OnBonusRewardClicked(10);
    EXPECT_EQ(rewards_.paid, (std::vector<std::string>{"10"}));
    EXPECT_EQ(Bonus().ClaimedRewards, (std::set<std::int32_t>{10}));
}

TEST_F(AdventureBonusRewardsServiceTest, LeavingDuringThePopupKeepsTheCreditedThresholdPaid) {
    SwitchedOnAt(100);
    SetCompasses(115);
    Start();
    rewards_.hold = true;
    panel_.handler->OnBonusRewardClicked(10);
    // The payment is still waiting on the held presentation, and the test does not release it. The
    // claim checked below can therefore come just from the credit, not from code that runs after
    // the popup.
    service_->Dispose();
    service_.reset();

    EXPECT_EQ(Bonus().ClaimedRewards, (std::set<std::int32_t>{10}));
    EXPECT_NE(SavedProgress().find("\"ClaimedRewards\":[10]"), std::string::npos) << SavedProgress();
    EXPECT_EQ(rewards_.paid.size(), 1U);
}

TEST_F(AdventureBonusRewardsServiceTest, AGrownMapPaysWhatWasReachedOneByOneThenSwitchesOff) {
    SwitchedOnAt(100, {10});
    SetCompasses(135);
    // Set before Start, because on an uncleared map the service begins to pay during Initialize,
    // without a tap.
    rewards_.hold = true;
    Start(false);

    // 20 and 30 are reached and unpaid; 40 is not reached.
    EXPECT_EQ(rewards_.paid, (std::vector<std::string>{"20"}));
    EXPECT_TRUE(service_->IsServiceActive());
    // Ending the presentation of 20 is what lets the payment of 30 start, so two popups are not
    // open together.
    rewards_.Release();
    EXPECT_EQ(rewards_.paid, (std::vector<std::string>{"20", "30"}));
    rewards_.Release();

    EXPECT_EQ(claimedEvents_, (std::vector<std::int32_t>{20, 30}));
    EXPECT_FALSE(service_->IsServiceActive());
    // A baseline of -1 is the stored form of switched off. The claims are emptied with it, so a
    // later switch-on begins with the whole ladder unpaid.
    EXPECT_EQ(Bonus().InitialCompassesCount, -1);
    EXPECT_TRUE(Bonus().ClaimedRewards.empty());
    EXPECT_EQ(panel_.destroyed, 1);
    EXPECT_FALSE(panel_.IsShown());
}

TEST_F(AdventureBonusRewardsServiceTest, AStopWhosePaymentFailsKeepsTheBonusOnForTheNextVisit) {
    SwitchedOnAt(100);
    SetCompasses(115);
    // Collected is 15, so the service tries to pay 10 as it starts, and that attempt has to fail
    // already.
    rewards_.failBeforeCredit = true;
    Start(false);

    EXPECT_TRUE(service_->IsServiceActive());
    // The baseline has to survive: without it the 15 collected compasses, and with them the claim
    // to the unpaid 10, would be lost.
    EXPECT_EQ(Bonus().InitialCompassesCount, 100);
    EXPECT_EQ(panel_.destroyed, 0);
    EXPECT_TRUE(log_.Contains("could not be paid"));
}

}  // namespace
}  // namespace tobrins::adventure
