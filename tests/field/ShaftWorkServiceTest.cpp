/*
 * Runs the real shaft work service against fakes and checks how fills turn into coins. Time
 * reaches it in two ways: through Tick for frames played, and through a raised downtime or
 * acceleration for time skipped. Manual fills wait for a tap, automated ones are paid by the
 * service, and a long enough absence becomes a popup offer that stays queued in the user data
 * until it is claimed. The fixture creates the service on first use, so tests set their rates,
 * place shafts and then move time. The queue outlives the service, which the restart test depends
 * on.
 */
#include "field/ShaftWorkService.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "SpawnWorld.h"
#include "ads/IAdsDoubleIncomeService.h"
#include "ads/IOfflineIncomePopupController.h"
#include "balance/FormulaEngine.h"
#include "balance/IShaftFacts.h"
#include "balance/IShaftInfoProvider.h"
#include "events/EventsService.h"
#include "field/EntityStateChanged.h"
#include "field/IShaftWorkViews.h"
#include "field/ITutorialState.h"
#include "field/Shaft.h"
#include "meta/downtime/DowntimeService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "platform/reactive/Subject.h"
#include "state/FormulaStateViews.h"

namespace tobrins::field {
namespace {

using platform::numeric::BigInteger;
using platform::reactive::Unit;

// Absences are given in seconds; at the common test rate of 0.01 fills per second an hour makes 36
// fills.
constexpr std::int64_t kHour = 3600;

// Coins of a fill and fills per second by shaft type.
class FakeShaftRates final : public balance::IShaftInfoProvider {
public:
    BigInteger GetRewardFromShaft(const balance::IShaftFacts& shaft) override {
        // A type without an entry is worth 0 coins, because operator[] inserts a zero for it.
        return BigInteger(reward[shaft.Type()]);
    }
    float GetFillTime(const balance::IShaftFacts& shaft) override {
        // Fill time is the inverse of the rate, so the two cannot disagree: 0.01 fills per second
        // gives 100 seconds.
        return 1.0f / GetFillPerSecondForShaft(shaft);
    }
    float GetFillPerSecondForShaft(const balance::IShaftFacts& shaft) override {
        const auto found = rate.find(shaft.Type());
        // Types without an entry still fill, at 0.01 per second. The manual Second shaft in the
        // long absence test relies on this.
        return found != rate.end() ? found->second : 0.01f;
    }
    BigInteger GetUpgradePriceForLevel(const balance::IShaftFacts&, std::int32_t) override {
        return BigInteger(0);
    }

    std::map<common::ShaftType, std::int64_t> reward;
    std::map<common::ShaftType, float> rate;
};

// Keeps the last value of each setter, so a test sees the state the service left behind. A tap is
// simulated by publishing into clicks, which does not depend on collectVisible; tests check the
// button's visibility separately.
class FakeUiView final : public IShaftWorkUiView {
public:
    bool IsDestroyed() const override { return false; }
    void SetCollectButtonVisible(bool isVisible) override { collectVisible = isVisible; }
    void SetProgressBarVisible(bool isVisible) override { progressVisible = isVisible; }
    void SetIncomeTexts(const std::string& readableAmount, bool isDoubledIncomeVisible) override {
        incomeText = readableAmount;
        doubledVisible = isDoubledIncomeVisible;
    }
    platform::reactive::Observable<Unit> CollectClicks() const override { return clicks; }

    bool collectVisible = false;
    bool progressVisible = false;
    std::string incomeText;
    bool doubledVisible = false;
    platform::reactive::Subject<Unit> clicks;
};

class FakeViews final : public IShaftWorkViews {
public:
    void EnableAnimationElements(const Shaft& shaft) override { enabled.push_back(&shaft); }
    void PlayGearsInAnimation(const Shaft&) override {}
    void PlayMoveInAnimation(const Shaft&) override {}
    bool PlayMoveOutAnimation(const Shaft& shaft) override {
        // Stores the fill ratio at the moment of the call, which lets a test check when in the
        // fill the move-out began.
        moveOuts[&shaft].push_back(shaft.FillRatio());
        return true;
    }
    void ShowIncomeEffect(const Shaft&) override {}
    std::shared_ptr<IShaftWorkUiView> GetUiView(const Shaft& shaft) override { return Ui(shaft); }
    void SendCoinEmitters(const Shaft&, const std::string& amountText) override {
        emitted.push_back(amountText);
    }

    // Creates the view on the first request and returns the same one afterwards, so the service
    // and the test share it whichever asks first. The shaft's address serves as its identity.
    std::shared_ptr<FakeUiView> Ui(const Shaft& shaft) {
        auto& view = ui[&shaft];
        if (view == nullptr) {
            view = std::make_shared<FakeUiView>();
        }
        return view;
    }

    std::vector<const Shaft*> enabled;
    std::map<const Shaft*, std::vector<float>> moveOuts;
    std::map<const Shaft*, std::shared_ptr<FakeUiView>> ui;
    std::vector<std::string> emitted;
};

// Holds two independent settings: active doubles income paid now, while doubledSeconds is the part
// of an absence that counts double. A test can set one without the other.
class FakeDoubledIncome final : public ads::IAdsDoubleIncomeService {
public:
    bool IsActiveNow() const override { return active; }
    bool IsActiveNoWithoutNoAds() const override { return active; }
    BigInteger CalculateIncomeInCurrentTimePoint(const BigInteger& amount) const override {
        return active ? amount * BigInteger(2) : amount;
    }
    std::int64_t GetAdsPassedSecondsInDowntime(std::int64_t seconds) const override {
        // The doubled part can never exceed the absence itself: with 7200 set, an absence of 28800
        // seconds gives 7200 and one of 300 gives 300.
        return std::min(seconds, doubledSeconds);
    }
    std::int32_t AdsIncomeMultiplier() const override { return 2; }

    bool active = false;
    std::int64_t doubledSeconds = 0;
};

// Show records the offer and completes at once, so claiming is a separate step taken by the test.
// Publishing false into claims takes the offer as it stands, true takes it doubled.
class FakePopupController final : public ads::IOfflineIncomePopupController {
public:
    platform::task::Task<> Show(const BigInteger& reward, std::int64_t passedSeconds,
                                platform::task::CancellationToken) override {
        shown.emplace_back(reward, passedSeconds);
        return platform::task::Task<>::FromResult();
    }
    platform::reactive::Observable<bool> ClaimRewardStream() const override { return claims; }

    std::vector<std::pair<BigInteger, std::int64_t>> shown;
    platform::reactive::Subject<bool> claims;
};

class FakePopup final : public ads::AbstractOfflineIncomePopupProvider {
public:
    void UpdateView(const BigInteger& reward, std::int64_t passedSeconds) override {
        updates.emplace_back(reward, passedSeconds);
    }
    std::vector<std::pair<BigInteger, std::int64_t>> updates;
};

// Keeps each controller it hands out, so the size of the list tells how many popups the service
// asked for. The open popup exists from the start, and its updates show when the service changed
// an offer instead of making a new one.
class FakePopups final : public ads::IOfflineIncomePopups {
public:
    std::shared_ptr<ads::IOfflineIncomePopupController> CreateController() override {
        controllers.push_back(std::make_shared<FakePopupController>());
        return controllers.back();
    }
    platform::task::Task<std::shared_ptr<ads::AbstractOfflineIncomePopupProvider>> TryGetPopupAsync()
        override {
        return platform::task::Task<std::shared_ptr<ads::AbstractOfflineIncomePopupProvider>>::FromResult(
            open);
    }

    std::vector<std::shared_ptr<FakePopupController>> controllers;
    std::shared_ptr<FakePopup> open = std::make_shared<FakePopup>();
};

// Lets a test raise an absence directly. The tests check the outcome right after the call, without
// a tick in between.
class TestDowntime final : public meta::downtime::DowntimeService {
public:
    void Away(std::int64_t seconds) { RaiseDowntime({seconds, 0}); }
};

// One flag drives both activity queries, so a test cannot set up a tutorial that is active with
// just a hint.
class TestTutorial final : public ITutorialState {
public:
    bool IsEnabled() const override { return true; }
    bool IsActive() const override { return nonHint; }
    bool IsNonHintActive() const override { return nonHint; }
    bool nonHint = false;
};

class ShaftWorkServiceTest : public test_support::SpawnWorld {
protected:
    // Sets the 300 second threshold and the rewards that the expected sums below are built from:
    // 10 for First, 3 for Second and 1 for Smithy. The formula views come before the engine, which
    // takes their variables.
    ShaftWorkServiceTest() {
        configs_.Parameters.OfflineIncomeMinSeconds = 300;
        info_.reward[common::ShaftType::First] = 10;
        info_.reward[common::ShaftType::Second] = 3;
        info_.reward[common::ShaftType::Smithy] = 1;
        formulaViews_ = std::make_unique<state::FormulaStateViews>(*userData_, configs_, *globalUserData_,
                                                                   globalConfigs_);
        engine_ = std::make_unique<balance::FormulaEngine>(
            formulaViews_->Variables(), userData_->Persistent(), zones_, events_, *workers_);
    }
    // Subscriptions go first because their callbacks write into this fixture. The service goes
    // before the engine, since it was constructed with a reference to it.
    ~ShaftWorkServiceTest() override {
        subscriptions_.Dispose();
        service_.reset();
        engine_.reset();
    }

    // Creates and initializes the service on the first call and returns the same one later. After
    // a test resets service_, the next call builds a new one over the same user data and field,
    // which stands for a restart of the game.
    ShaftWorkService& Service() {
        if (service_ == nullptr) {
            service_ = std::make_unique<ShaftWorkService>(
                userData_->Resource(), configs_.Parameters, downtime_, acceleration_, field_, views_,
                entityStateChanged_, info_, *engine_, zones_, ads_, popups_, tutorial_, *globalUserData_,
                *globalUserData_);
            service_->Initialize();
        }
        return *service_;
    }

    // Sets the shaft up completely before adding it, so whatever reacts to the addition sees its
    // final type, flags and cells.
    std::shared_ptr<Shaft> PlaceShaft(common::ShaftType type, common::Int2 cell, bool automated,
                                      bool activated = true) {
        auto shaft = std::make_shared<Shaft>();
        shaft->SetType(type);
        shaft->SetIsActivated(activated);
        shaft->SetIsAutomated(automated);
        shaft->SetGridPosition(cell);
        shaft->SetCells({cell});
        // Makes sure the service exists before the shaft is added, so that it learns of the shaft
        // from the field's change and not from its own start.
        Service();
        EXPECT_TRUE(field_.AddToField(shaft));
        return shaft;
    }

    BigInteger Coins() const { return userData_->Resource().ReadOnly().Soft.Value(); }
    const std::vector<userdata::ResourceData::OfflineReward>& Queue() const {
        return userData_->Resource().ReadOnly().OfflineRewardQueue;
    }
    // Keeps what OfflineIncomePopupShowed publishes from now on in showed_.
    void WatchPopupShowed() {
        // Only what is published after this call is kept, so it has to come before the absence
        // under test. The subscription is stored so that the destructor can end it.
        subscriptions_.Add(
            Service().OfflineIncomePopupShowed().Subscribe([this](bool shown) { showed_.push_back(shown); }));
    }

    events::EventsService events_;
    std::unique_ptr<state::FormulaStateViews> formulaViews_;
    std::unique_ptr<balance::FormulaEngine> engine_;
    FakeShaftRates info_;
    FakeViews views_;
    FakeDoubledIncome ads_;
    FakePopups popups_;
    TestDowntime downtime_;
    meta::downtime::TimeAccelerationService acceleration_;
    TestTutorial tutorial_;
    EntityStateChanged entityStateChanged_;
    std::vector<bool> showed_;
    platform::reactive::CompositeDisposable subscriptions_;
    std::unique_ptr<ShaftWorkService> service_;
};

// Each frame adds 0.5 * 0.1 = 0.05, so 20 frames make one fill. One and a half seconds before full
// is 1 - 1.5 * 0.1 = 0.85, and the first move-out must fall on the frame that reaches it, between
// 0.85 and 0.90.
TEST_F(ShaftWorkServiceTest, AShaftFillsFrameByFrameAndMovesOutWithinOneAndAHalfSecondsOfFull) {
    info_.rate[common::ShaftType::First] = 0.1f;
    const auto shaft = PlaceShaft(common::ShaftType::First, {3, 10}, false);
    EXPECT_TRUE(Service().IsWorking(*shaft));
    EXPECT_FLOAT_EQ(Service().WorkingRate(*shaft), 0.1f);
    for (int frame = 0; frame < 20; ++frame) {
        Service().Tick(0.5f);
    }
    EXPECT_NEAR(shaft->FillRatio(), 1.0f, 1e-5f);
    ASSERT_FALSE(views_.moveOuts[shaft.get()].empty());
    EXPECT_NEAR(views_.moveOuts[shaft.get()].front(), 0.85f, 0.05f + 1e-5f);
    EXPECT_GE(views_.moveOuts[shaft.get()].front(), 0.85f - 1e-5f);
    EXPECT_EQ(Coins(), BigInteger(0));
}

// After 70 seconds at 0.1 the ratio is about 7, yet the tap pays a single fill of 10 and sets the
// ratio back to 0. Whatever a manual shaft gathers beyond its first fill is not paid.
TEST_F(ShaftWorkServiceTest, AManualShaftFullForAMinutePaysOneFillOnItsTap) {
    info_.rate[common::ShaftType::First] = 0.1f;
    const auto shaft = PlaceShaft(common::ShaftType::First, {3, 10}, false);
    for (int second = 0; second < 70; ++second) {
        Service().Tick(1.0f);
    }
    EXPECT_GT(shaft->FillRatio(), 6.0f);
    const auto ui = views_.Ui(*shaft);
    EXPECT_TRUE(ui->collectVisible);
    EXPECT_FALSE(ui->progressVisible);
    EXPECT_EQ(ui->incomeText, "10");

    ui->clicks.OnNext();
    EXPECT_EQ(Coins(), BigInteger(10));
    EXPECT_FLOAT_EQ(shaft->FillRatio(), 0.0f);
    EXPECT_EQ(views_.emitted, std::vector<std::string>{"10"});

    // While doubled income runs the text and the tap pay twice the fill.
    ads_.active = true;
    // A tick of zero seconds lets the service refresh the text without adding any fill. The tap
    // then pays 20 on top of the earlier 10.
    shaft->SetFillRatio(1.0f);
    Service().Tick(0.0f);
    EXPECT_EQ(ui->incomeText, "20");
    EXPECT_TRUE(ui->doubledVisible);
    ui->clicks.OnNext();
    EXPECT_EQ(Coins(), BigInteger(30));
}

// The waiting fill is paid and the ratio drops to 0, then the same frame adds 1.0 * 0.5, leaving
// 0.5. Automated pay sends no coin emitters, unlike a tap.
TEST_F(ShaftWorkServiceTest, AnAutomatedFullShaftIsPaidAtTheStartOfTheFrame) {
    info_.rate[common::ShaftType::First] = 0.5f;
    const auto shaft = PlaceShaft(common::ShaftType::First, {3, 10}, true);
    shaft->SetFillRatio(1.0f);
    Service().Tick(1.0f);
    EXPECT_EQ(Coins(), BigInteger(10));
    EXPECT_FLOAT_EQ(shaft->FillRatio(), 0.5f);
    EXPECT_TRUE(views_.emitted.empty());
    const auto ui = views_.Ui(*shaft);
    EXPECT_FALSE(ui->collectVisible);
    EXPECT_TRUE(ui->progressVisible);
}

// A manual Smithy shows neither the button nor the bar even at a ratio of 2; once automated it
// shows the bar. The tick after SetIsAutomated is what brings the view up to date.
TEST_F(ShaftWorkServiceTest, TheSmithyNeverOffersItsCollectButtonAndIsNotCountedAsActivated) {
    const auto manual = PlaceShaft(common::ShaftType::Smithy, {3, 10}, false);
    const auto other = PlaceShaft(common::ShaftType::Second, {4, 10}, true);
    PlaceShaft(common::ShaftType::Third, {5, 10}, false, false);
    manual->SetFillRatio(2.0f);
    Service().Tick(0.1f);
    EXPECT_FALSE(views_.Ui(*manual)->collectVisible);
    EXPECT_FALSE(views_.Ui(*manual)->progressVisible);
    manual->SetIsAutomated(true);
    Service().Tick(0.1f);
    EXPECT_FALSE(views_.Ui(*manual)->collectVisible);
    EXPECT_TRUE(views_.Ui(*manual)->progressVisible);

    // All three shafts count in the total. The Smithy and the Second are automated, but only the
    // Second counts as activated, since the Smithy is left out and the Third is not active. The
    // automated income is 1 + 3 = 4.
    EXPECT_EQ(Service().AllShaftsCount(), 3);
    EXPECT_EQ(Service().AutomatedShaftsCount(), 2);
    EXPECT_EQ(Service().ActivatedShaftsCount(), 1);
    EXPECT_EQ(Service().CalculateIncomeSumFromAutomatedShafts(), BigInteger(4));
    (void)other;
}

TEST_F(ShaftWorkServiceTest, IncomeOverSecondsCountsWholeOrPartialFills) {
    info_.rate[common::ShaftType::First] = 0.01f;   // 100 s per fill, 10 coins
    info_.rate[common::ShaftType::Second] = 0.04f;  // 25 s per fill, 3 coins
    PlaceShaft(common::ShaftType::First, {3, 10}, true);
    PlaceShaft(common::ShaftType::Second, {4, 10}, true);
    PlaceShaft(common::ShaftType::First, {5, 10}, false);
    // By cycle, only whole fills count: 250 s hold two of 100 s (20 coins) and ten of 25 s (30
    // coins). The plain variant also pays the half fill, 2.5 * 10 = 25. The manual third shaft
    // adds nothing to either sum.
    EXPECT_EQ(Service().CalculateAutomatedIncomeForSecondsByCycle(250), BigInteger(2 * 10 + 10 * 3));
    EXPECT_EQ(Service().CalculateAutomatedIncomeForSeconds(250), BigInteger(25 + 30));
}

// The automated shafts make the offer, while the manual one is merely filled and still waits for
// its tap. No coins move until the claim; until then the offer sits in the queue.
TEST_F(ShaftWorkServiceTest, AnAbsencePaysTheAutomatedFillsThroughThePopupAndTheNextFramePaysNoneAgain) {
    info_.rate[common::ShaftType::First] = 0.01f;  // 100 s per fill, 10 coins
    const auto first = PlaceShaft(common::ShaftType::First, {3, 10}, true);
    const auto second = PlaceShaft(common::ShaftType::First, {4, 10}, true);
    const auto manual = PlaceShaft(common::ShaftType::Second, {5, 10}, false);
    ads_.doubledSeconds = 2 * kHour;
    WatchPopupShowed();

    downtime_.Away(8 * kHour);

    // 288 fills each, the 72 of the doubled 2 hours counted twice.
    const BigInteger offer((288 + 72) * 10 * 2);
    ASSERT_EQ(popups_.controllers.size(), 1u);
    ASSERT_EQ(popups_.controllers[0]->shown.size(), 1u);
    EXPECT_EQ(popups_.controllers[0]->shown[0].first, offer);
    EXPECT_EQ(popups_.controllers[0]->shown[0].second, 8 * kHour);
    EXPECT_EQ(Service().OfflineIncomePopupController(), popups_.controllers[0]);
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue()[0].first, offer);
    EXPECT_EQ(showed_, std::vector<bool>{true});
    EXPECT_EQ(Coins(), BigInteger(0));
    // The ratios must drop below 1 when the offer is made, or the next tick would find full
    // automated shafts and pay for the same absence again.
    EXPECT_LT(first->FillRatio(), 1.0f);
    EXPECT_LT(second->FillRatio(), 1.0f);
    EXPECT_TRUE(manual->IsFilled());

    // The fills of the absence are in the offer: the first frame pays nothing more.
    Service().Tick(0.016f);
    EXPECT_EQ(Coins(), BigInteger(0));

    // False claims the plain offer and empties the queue. The second claim asks for the doubled
    // amount and must still add nothing.
    popups_.controllers[0]->claims.OnNext(false);
    EXPECT_EQ(Coins(), offer);
    EXPECT_TRUE(Queue().empty());
    // One claim pays once.
    popups_.controllers[0]->claims.OnNext(true);
    EXPECT_EQ(Coins(), offer);
}

// With nothing automated there is no sum to offer, so no popup is made and false is published,
// even though the absence is far over the threshold.
TEST_F(ShaftWorkServiceTest, WithoutAutomatedShaftsAnAbsenceOnlyFillsTheShafts) {
    info_.rate[common::ShaftType::First] = 0.01f;
    const auto manual = PlaceShaft(common::ShaftType::First, {3, 10}, false);
    WatchPopupShowed();
    downtime_.Away(8 * kHour);
    EXPECT_TRUE(popups_.controllers.empty());
    EXPECT_EQ(showed_, std::vector<bool>{false});
    EXPECT_TRUE(manual->IsFilled());
    EXPECT_EQ(Coins(), BigInteger(0));
}

// Three cases skip the popup: an absence under the threshold, accelerated time of any length
// tested here, and a tutorial step. The totals add up as 2 * 10 = 20, then 36 * 10 more for 380,
// then another 360 for 740.
TEST_F(ShaftWorkServiceTest, ShortAbsencesAcceleratedTimeAndTutorialStepsPayAtOnce) {
    info_.rate[common::ShaftType::First] = 0.01f;
    PlaceShaft(common::ShaftType::First, {3, 10}, true);
    WatchPopupShowed();

    downtime_.Away(299);  // under OfflineIncomeMinSeconds: 2 fills
    EXPECT_EQ(Coins(), BigInteger(20));
    acceleration_.AccelerateTime(kHour);  // 36 fills
    EXPECT_EQ(Coins(), BigInteger(380));
    tutorial_.nonHint = true;
    // An hour is well over the 300 second threshold, so the tutorial flag alone is what makes this
    // absence pay at once.
    downtime_.Away(kHour);
    EXPECT_EQ(Coins(), BigInteger(740));

    EXPECT_TRUE(popups_.controllers.empty());
    EXPECT_TRUE(Queue().empty());
    // False is published for each case, so a listener waiting for the popup is told that none is
    // coming.
    EXPECT_EQ(showed_, (std::vector<bool>{false, false, false}));
}

// Pins the boundary: the threshold itself already counts as long, while 299 seconds in the test
// above does not.
TEST_F(ShaftWorkServiceTest, AnAbsenceOfExactlyTheMinimumIsOfferedNotPaidAtOnce) {
    info_.rate[common::ShaftType::First] = 0.01f;  // 100 s per fill, 10 coins
    PlaceShaft(common::ShaftType::First, {3, 10}, true);
    WatchPopupShowed();

    downtime_.Away(300);  // OfflineIncomeMinSeconds itself: 3 fills

    ASSERT_EQ(popups_.controllers.size(), 1u);
    ASSERT_EQ(popups_.controllers[0]->shown.size(), 1u);
    EXPECT_EQ(popups_.controllers[0]->shown[0].first, BigInteger(30));
    EXPECT_EQ(popups_.controllers[0]->shown[0].second, 300);
    EXPECT_EQ(showed_, std::vector<bool>{true});
    EXPECT_EQ(Coins(), BigInteger(0));
    ASSERT_EQ(Queue().size(), 1u);

    popups_.controllers[0]->claims.OnNext(false);
    EXPECT_EQ(Coins(), BigInteger(30));
    EXPECT_TRUE(Queue().empty());
}

// The second absence updates the open popup instead of making another: 360 + 720 = 1080 coins over
// three hours, held as one queue entry. Claiming with true pays double, 2160.
TEST_F(ShaftWorkServiceTest, ASecondAbsenceWhileTheOfferIsOpenMergesIntoOneClaim) {
    info_.rate[common::ShaftType::First] = 0.01f;
    PlaceShaft(common::ShaftType::First, {3, 10}, true);
    downtime_.Away(kHour);      // 36 fills
    downtime_.Away(2 * kHour);  // 72 fills
    ASSERT_EQ(popups_.controllers.size(), 1u);
    // One update for two absences: the first offer goes through the controller, and just the
    // second reaches the open popup.
    ASSERT_EQ(popups_.open->updates.size(), 1u);
    EXPECT_EQ(popups_.open->updates[0].first, BigInteger(1080));
    EXPECT_EQ(popups_.open->updates[0].second, 3 * kHour);
    ASSERT_EQ(Queue().size(), 1u);

    popups_.controllers[0]->claims.OnNext(true);
    EXPECT_EQ(Coins(), BigInteger(2160));
    EXPECT_TRUE(Queue().empty());
}

TEST_F(ShaftWorkServiceTest, AnOfferLeftOpenWhenTheGameEndedIsPaidOnceAtTheNextStart) {
    info_.rate[common::ShaftType::First] = 0.01f;
    PlaceShaft(common::ShaftType::First, {3, 10}, true);
    downtime_.Away(kHour);
    ASSERT_EQ(Queue().size(), 1u);
    // Ends the service with the offer unclaimed. The queue lives in the user data, so it survives
    // the reset while no coins have been paid yet.
    service_->Dispose();
    service_.reset();
    EXPECT_EQ(Coins(), BigInteger(0));

    // Starting again is enough to pay the 36 fills; nobody claims. The queue must be emptied along
    // with the payment, or the next start would pay them again.
    Service();
    EXPECT_EQ(Coins(), BigInteger(360));
    EXPECT_TRUE(Queue().empty());
}

TEST_F(ShaftWorkServiceTest, ABonusChangeRewritesEveryRateAndIncomeText) {
    info_.rate[common::ShaftType::First] = 0.1f;
    const auto shaft = PlaceShaft(common::ShaftType::First, {3, 10}, false);
    EXPECT_EQ(views_.Ui(*shaft)->incomeText, "10");
    info_.rate[common::ShaftType::First] = 0.2f;
    info_.reward[common::ShaftType::First] = 25;
    // This event is the only signal between changing the fakes and reading the results. No tick
    // follows, so the service has to rewrite the text in response to the event itself.
    globalUserData_->LegendaryItemsContainer().ChangedStream().OnNext();
    EXPECT_FLOAT_EQ(Service().WorkingRate(*shaft), 0.2f);
    EXPECT_EQ(views_.Ui(*shaft)->incomeText, "25");
}

// Being on the field is not enough to work; the shaft must also be activated. After setting the
// flag the test dispatches the state change, which is how the service is told about it.
TEST_F(ShaftWorkServiceTest, AShaftStartsWorkingWhenItsActivationIsAnnouncedAndStopsWhenRemoved) {
    const auto shaft = PlaceShaft(common::ShaftType::First, {3, 10}, false, false);
    EXPECT_FALSE(Service().IsWorking(*shaft));
    shaft->SetIsActivated(true);
    entityStateChanged_.Dispatch(shaft);
    EXPECT_TRUE(Service().IsWorking(*shaft));
    field_.RemoveFromField(shaft, now_);
    EXPECT_FALSE(Service().IsWorking(*shaft));
}

// The expression names the service as "shaft" and reads its count through the engine. PlaceShaft
// has already initialized the service, so the name is known when the expression is parsed.
TEST_F(ShaftWorkServiceTest, TheServiceIsTheFormulaVariableShaft) {
    PlaceShaft(common::ShaftType::First, {3, 10}, true);
    PlaceShaft(common::ShaftType::Second, {4, 10}, false);
    const auto count = engine_->ParseAsDelegate<std::int32_t()>("shaft.AllShaftsCount");
    EXPECT_EQ(count(), 2);
}

}  // namespace
}  // namespace tobrins::field
