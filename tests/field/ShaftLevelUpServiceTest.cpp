/*
 * Checks the buying of shaft levels with coins: how many a tap buys, what the button shows, and
 * what reaching a bonus level pays and plays. The service runs on real user data, with fakes for
 * prices, bonus elixir, gifts and ads. A tap on the fake overlay spends coins, raises the shaft's
 * level and publishes the purchase, which the fixture collects along with the entity changes.
 * Tests of the level count ask the info provider directly and need no overlay; tests of the button
 * place a shaft and attach one.
 */
#include "field/ShaftLevelUpService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeShaftUiView.h"
#include "ads/IAdsDoubleIncomeService.h"
#include "balance/IShaftBonusLevelFormulaInfo.h"
#include "balance/IShaftFacts.h"
#include "balance/IShaftInfoProvider.h"
#include "common/BigIntExtensions.h"
#include "common/ServerTime.h"
#include "events/EventsService.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::field {
namespace {

using common::ShaftType;
using platform::numeric::BigInteger;
using test_support::FakeShaftUiView;

// Level n costs 10 * n coins.
class FakePricedShaftInfo final : public balance::IShaftInfoProvider {
public:
    BigInteger GetRewardFromShaft(const balance::IShaftFacts&) override { return income; }
    float GetFillTime(const balance::IShaftFacts&) override { return 1; }
    float GetFillPerSecondForShaft(const balance::IShaftFacts&) override { return 1; }
    // The price at level n is what it costs to leave level n: going from 3 to 10 takes the prices
    // of 3 to 9, 420 coins in all. The counter lets the cache test tell a stored answer from a new
    // calculation.
    BigInteger GetUpgradePriceForLevel(const balance::IShaftFacts&, std::int32_t level) override {
        ++priceCalls;
        return price ? price(level) : BigInteger(10) * BigInteger(level);
    }

    // Taken as the income after the purchase: with a bonus multiplier of 2 the animation starts
    // from 600 / 2 = 300.
    BigInteger income{600};
    // While empty, the rule of 10 * n holds; a test assigns it to set its own price for each
    // level.
    std::function<BigInteger(std::int32_t)> price;
    int priceCalls = 0;
};

// The elixir of a bonus level: 100 per shaft level.
class FakeBonusFormula final : public balance::IShaftBonusLevelFormulaInfo {
public:
    void ChooseFormulaIndexOnNextLevel() override {}
    BigInteger ElixirRewardFormulaResult(ShaftType, std::int32_t shaftLevel) const override {
        return BigInteger(100) * BigInteger(shaftLevel);
    }
};

class FakeResourceGiver final : public meta::rewards::ResourceGiver {
public:
    // Only records the gift, so the player's elixir balance plays no part in these tests.
    void GiveElixir(const userdata::ResourceGiverData& data) override { given.push_back(data); }
    std::vector<userdata::ResourceGiverData> given;
};

class FakeAdsDoubleIncome final : public ads::IAdsDoubleIncomeService {
public:
    std::int64_t GetAdsPassedSecondsInDowntime(std::int64_t) const override { return 0; }
    BigInteger CalculateIncomeInCurrentTimePoint(const BigInteger& amount) const override {
        return isActive ? amount * BigInteger(2) : amount;
    }
    // Stays 2 whether or not the boost is active; isActive only decides if the income is doubled.
    std::int32_t AdsIncomeMultiplier() const override { return 2; }
    bool isActive = false;
};

// Adds up the fake prices with both ends included: Sum(3, 4) is 30 + 40 = 70, the cost of going
// from level 3 to 5.
std::int64_t Sum(std::int32_t from, std::int32_t to) {
    std::int64_t sum = 0;
    for (std::int32_t level = from; level <= to; ++level) {
        sum += 10 * level;
    }
    return sum;
}

class ShaftLevelUpTest : public userdata::test_support::SaverFixture {
protected:
    ShaftLevelUpTest() {
        // The time source is static, so it is pinned to one constant second here and cleared again
        // in the destructor.
        common::ServerTime::SetCurrentUtcSource([] { return std::int64_t{1'700'000'000}; });
        SetBonusLevels(ShaftType::First, {{10, 2}, {25, 3}});
        SetBonusLevels(ShaftType::Smithy, {{10, 2}});
        globalUserData_ = std::make_unique<state::GlobalUserDataContainer>(saver_, "1.0.0");
        userData_ =
            std::make_unique<state::UserDataContainer>(configs_, saver_, *globalUserData_, globalConfigs_);
        // The bonus levels are read from configs_ when needed: two tests change them after this
        // point and expect the service to follow.
        service_ = std::make_unique<ShaftLevelUpService>(
            viewAdded_, viewRemoved_, entityStateChanged_, *userData_, userData_->Persistent(),
            configs_.ShaftBonusLevels, bonusFormula_, shaftInfo_, giver_, ads_, adsBoost_, field_);
        service_->Initialize();
        // Recording begins after Initialize, so both lists hold only what follows the service's
        // start.
        changes_ = entityStateChanged_.EntityChangeStream().Subscribe(
            [this](const std::shared_ptr<Entity>& entity) { changed_.push_back(entity); });
        levelUps_ = service_->ShaftLevelUpStream().Subscribe(
            [this](const ShaftLevelUpService::ShaftLevelUp& levelUp) { published_.push_back(levelUp); });
    }
    // The two recorders write into the fixture's vectors, so they are cut off first. The service
    // then goes before the user data it was built on.
    ~ShaftLevelUpTest() override {
        changes_.Dispose();
        levelUps_.Dispose();
        service_->Dispose();
        service_.reset();
        userData_.reset();
        globalUserData_.reset();
        common::ServerTime::SetCurrentUtcSource({});
    }

    // Each entry is a shaft level and its income multiplier. The map stored under key 1 is copied,
    // one type is replaced and the whole is written back, so the lists of the other types survive.
    void SetBonusLevels(ShaftType type, std::vector<config::ShaftBonusLevelConfig> levels) {
        config::ShaftBonusLevelsConfig::ShaftBonusLevels byType;
        if (const auto existing = configs_.ShaftBonusLevels.Levels.find(1);
            existing != configs_.ShaftBonusLevels.Levels.end()) {
            byType = existing->second;
        }
        byType.insert_or_assign(type, std::move(levels));
        configs_.ShaftBonusLevels.Levels.insert_or_assign(1, byType);
    }
    void SetCoins(std::int64_t coins) { userData_->SoftResource().ResetWithRedraw(BigInteger(coins)); }
    BigInteger Coins() const { return userData_->SoftReadOnly().Value(); }

    // The shaft is activated and covers one cell. Tests that keep several on the field give each
    // its own cell.
    std::shared_ptr<Shaft> PlaceShaft(std::int32_t level, ShaftType type = ShaftType::First,
                                      common::Int2 cell = {1, 1}) {
        auto shaft = std::make_shared<Shaft>();
        shaft->SetType(type);
        shaft->SetLevel(level);
        shaft->SetIsActivated(true);
        shaft->SetGridPosition(cell);
        shaft->SetCells({cell});
        EXPECT_TRUE(field_.AddToField(shaft));
        return shaft;
    }
    // Attaching already draws the button from the current coins and shaft level, so a test of the
    // first update sets both beforehand.
    std::shared_ptr<FakeShaftUiView> AddView(const std::shared_ptr<Shaft>& shaft) {
        auto view = std::make_shared<FakeShaftUiView>();
        viewAdded_.OnNext(ShaftUiViewPair(shaft, view));
        return view;
    }
    // at() throws when the shaft has no entry, so use this only while the shaft's overlay is
    // attached.
    LevelUpInfo InfoOf(const std::shared_ptr<Shaft>& shaft) const {
        return service_->LevelUpInfos().at(shaft);
    }

    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    std::unique_ptr<state::GlobalUserDataContainer> globalUserData_;
    std::unique_ptr<state::UserDataContainer> userData_;
    Field field_;
    EntityStateChanged entityStateChanged_;
    FakePricedShaftInfo shaftInfo_;
    FakeBonusFormula bonusFormula_;
    FakeResourceGiver giver_;
    FakeAdsDoubleIncome ads_;
    platform::reactive::Subject<ShaftUiViewPair> viewAdded_;
    platform::reactive::Subject<ShaftUiViewPair> viewRemoved_;
    platform::reactive::Subject<platform::reactive::Unit> adsBoost_;
    std::unique_ptr<ShaftLevelUpService> service_;
    platform::reactive::Disposable changes_;
    platform::reactive::Disposable levelUps_;
    std::vector<std::shared_ptr<Entity>> changed_;
    std::vector<ShaftLevelUpService::ShaftLevelUp> published_;
};

TEST_F(ShaftLevelUpTest, TheCoinsBuyLevelsInARowUpToTheNextBonusLevel) {
    struct Case {
        const char* name;
        std::int32_t shaftLevel;
        std::int64_t coins;
        std::int32_t previousBonusLevel;
        std::int32_t nextBonusLevel;
        std::int32_t availableLevels;
        std::int64_t upgradePrice;
    };
    // In the first row 1020 coins would pay for 12 levels, but level 10 is 7 away, so 7 are
    // offered for 420. At level 30 no bonus level limits the count: 935 coins pay 300 + 310 + 320
    // = 930 for three levels, and the 5 left over buy nothing.
    const Case cases[] = {
        {"coins for 12 levels stop at the bonus level", 3, Sum(3, 14), 1, 10, 7, Sum(3, 9)},
        {"coins short of one level price the next one", 3, 29, 1, 10, 0, 30},
        {"exactly one level", 1, 10, 1, 10, 1, 10},
        {"on a bonus level the next one is the limit", 10, Sum(10, 30), 10, 25, 15, Sum(10, 24)},
        {"above the last bonus level only the coins limit", 30, Sum(30, 32) + 5, 25,
         LevelUpInfo::NoNextBonusLevel, 3, Sum(30, 32)},
        {"no coins", 5, 0, 1, 10, 0, 50},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SetCoins(row.coins);
        auto shaft = std::make_shared<Shaft>();
        // The type keeps its default, and the expected bonus levels 10 and 25 are those registered
        // for First. A new shaft for each row also means that no earlier answer can be reused.
        shaft->SetLevel(row.shaftLevel);
        const LevelUpInfo info = service_->ShaftLevelUpInfoProvider().GetLevelUpInfo(*shaft);
        // Below the first bonus level the previous one is reported as 1, not 0.
        EXPECT_EQ(info.PreviousBonusLevel, row.previousBonusLevel);
        EXPECT_EQ(info.NextBonusLevel, row.nextBonusLevel);
        EXPECT_EQ(info.CurrentLevel, row.shaftLevel);
        // The count can be 0, and the price is then still that of one level, so that the button
        // has something to show.
        EXPECT_EQ(info.AvailableLevels, row.availableLevels);
        EXPECT_EQ(info.UpgradePrice, BigInteger(row.upgradePrice));
    }
}

TEST_F(ShaftLevelUpTest, TheCachedInfoHoldsUntilTheCoinsLeaveItsRange) {
    auto shaft = PlaceShaft(3);
    // 69 coins, one short of two levels. The answer of one level holds from 30 up to but not
    // including 70, so the steps below try 30, 70 and 29.
    SetCoins(Sum(3, 4) - 1);
    auto& provider = service_->ShaftLevelUpInfoProvider();
    provider.RegisterShaft(*shaft);
    EXPECT_EQ(provider.GetLevelUpInfo(*shaft).AvailableLevels, 1);

    // Within [price of level 3, price of levels 3 and 4): the same answer without asking prices.
    const int calls = shaftInfo_.priceCalls;
    SetCoins(Sum(3, 3));
    EXPECT_EQ(provider.GetLevelUpInfo(*shaft).AvailableLevels, 1);
    EXPECT_EQ(shaftInfo_.priceCalls, calls);

    SetCoins(Sum(3, 4));
    EXPECT_EQ(provider.GetLevelUpInfo(*shaft).AvailableLevels, 2);
    SetCoins(Sum(3, 3) - 1);
    EXPECT_EQ(provider.GetLevelUpInfo(*shaft).AvailableLevels, 0);

    // Once the bonus level is in reach, more coins change nothing; a new shaft level does.
    SetCoins(Sum(3, 9));
    EXPECT_EQ(provider.GetLevelUpInfo(*shaft).AvailableLevels, 7);
    const int reachedCalls = shaftInfo_.priceCalls;
    SetCoins(Sum(3, 9) * 100);
    EXPECT_EQ(provider.GetLevelUpInfo(*shaft).AvailableLevels, 7);
    EXPECT_EQ(shaftInfo_.priceCalls, reachedCalls);
    // The provider gets no notice of this, so it has to notice that the shaft's level differs from
    // the one it answered for. From level 4 the bonus level is 6 away.
    shaft->SetLevel(4);
    EXPECT_EQ(provider.GetLevelUpInfo(*shaft).AvailableLevels, 6);
}

TEST_F(ShaftLevelUpTest, AShaftTypeWithoutBonusLevelsIsLoggedAndSoldWithoutThem) {
    configs_.ShaftBonusLevels.Levels.clear();
    platform::log::ScopedLogCapture log;
    // 50 + 60 = 110 coins, exactly two levels, so the count comes from the coins alone.
    SetCoins(Sum(5, 6));
    auto shaft = std::make_shared<Shaft>();
    shaft->SetType(ShaftType::Third);
    shaft->SetLevel(5);
    auto& provider = service_->ShaftLevelUpInfoProvider();
    const LevelUpInfo info = provider.GetLevelUpInfo(*shaft);
    EXPECT_EQ(info.PreviousBonusLevel, 1);
    EXPECT_EQ(info.NextBonusLevel, LevelUpInfo::NoNextBonusLevel);
    EXPECT_EQ(info.AvailableLevels, 2);
    // Asked again to show that the error is not repeated for the same shaft.
    provider.GetLevelUpInfo(*shaft);
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 1U);
    EXPECT_TRUE(log.Contains("No bonus levels for shaft Third at level 1"));
}

TEST_F(ShaftLevelUpTest, AFreeLevelStopsTheCountInsteadOfRunningAway) {
    shaftInfo_.price = [](std::int32_t level) { return level >= 4 ? BigInteger(0) : BigInteger(10); };
    platform::log::ScopedLogCapture log;
    SetCoins(100);
    auto shaft = std::make_shared<Shaft>();
    // Above the last bonus level, 25, nothing but the coins limits the count, and at a price of 0
    // they never would.
    shaft->SetLevel(30);
    const LevelUpInfo info = service_->ShaftLevelUpInfoProvider().GetLevelUpInfo(*shaft);
    EXPECT_EQ(info.AvailableLevels, 0);
    EXPECT_TRUE(log.Contains("has the price 0 at level 30", platform::log::LogLevel::Error));
    // Every change of the coins asks again; the free level is reported once.
    SetCoins(150);
    EXPECT_EQ(service_->ShaftLevelUpInfoProvider().GetLevelUpInfo(*shaft).AvailableLevels, 0);
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 1U);
}

TEST_F(ShaftLevelUpTest, TheButtonShowsTheLevelsThePriceAndWhetherTheBonusIsInReach) {
    SetCoins(Sum(3, 14));
    auto shaft = PlaceShaft(3);
    auto view = AddView(shaft);
    EXPECT_EQ(view->currentLevelText, 3);
    EXPECT_EQ(view->plusLevelText, 7);
    EXPECT_EQ(view->priceToken, "CoinsFormatBig");
    EXPECT_EQ(view->priceText, common::BigIntExtensions::ToReadable(BigInteger(Sum(3, 9))));
    // Progress runs from the previous bonus level to the next: (3 - 1) / (10 - 1). The possible
    // fill counts the 7 affordable levels as well, (10 - 1) / (10 - 1), which is full.
    EXPECT_FLOAT_EQ(view->currentLevelFill, 2.0F / 9.0F);
    EXPECT_FLOAT_EQ(view->possibleLevelFill, 1.0F);
    EXPECT_TRUE(view->isLevelUpClickable);
    EXPECT_TRUE(view->isBonusInReach);
    EXPECT_TRUE(view->bonusEffectVisible);
    // The first update leaves the bonus-income block as the overlay was made.
    EXPECT_FALSE(view->bonusIncomeVisible.has_value());

    // Coins falling below the next price: one level shown, its single price, nothing clickable.
    SetCoins(29);
    EXPECT_EQ(view->plusLevelText, 1);
    EXPECT_EQ(view->priceText, common::BigIntExtensions::ToReadable(BigInteger(30)));
    EXPECT_FALSE(view->isLevelUpClickable);
    EXPECT_FALSE(view->isBonusInReach);
    EXPECT_FALSE(view->bonusEffectVisible);
    EXPECT_EQ(view->bonusIncomeVisible, true);

    events::EventsService::SetCurrentEventId("Event12");
    // The button takes up the event's token at its next redraw, which this change of the coins
    // brings about.
    SetCoins(30);
    EXPECT_EQ(view->priceToken, "EventCoinsFormatBig");
}

TEST_F(ShaftLevelUpTest, TheSmithysBonusIncomeBlockShowsOnlyWhileItIsAutomated) {
    auto smithy = PlaceShaft(1, ShaftType::Smithy);
    auto view = AddView(smithy);
    // The first update leaves the block alone, so a second one is needed before its visibility is
    // set at all.
    SetCoins(5);
    EXPECT_EQ(view->bonusIncomeVisible, false);
    smithy->SetIsAutomated(true);
    // The dispatch is what tells the service of the changed shaft; without it the block would wait
    // for some other redraw.
    entityStateChanged_.Dispatch(smithy);
    EXPECT_EQ(view->bonusIncomeVisible, true);
}

TEST_F(ShaftLevelUpTest, ATapOntoABonusLevelPaysItsElixirAndPlaysTheBonusIncome) {
    SetCoins(Sum(3, 14));
    auto shaft = PlaceShaft(3);
    auto view = AddView(shaft);
    // 1020 coins pay 420 for seven levels and leave 600. The shaft lands on bonus level 10, which
    // pays 100 * 10 = 1000 elixir.
    view->ClickLevelUp();

    EXPECT_EQ(shaft->Level(), 10);
    EXPECT_EQ(Coins(), BigInteger(Sum(3, 14) - Sum(3, 9)));
    ASSERT_EQ(published_.size(), 1U);
    EXPECT_EQ(published_[0].first, shaft);
    // Subscribers get the info from before the purchase, so CurrentLevel plus AvailableLevels is
    // the level reached.
    EXPECT_EQ(published_[0].second.CurrentLevel, 3);
    EXPECT_EQ(published_[0].second.AvailableLevels, 7);
    ASSERT_EQ(giver_.given.size(), 1U);
    EXPECT_EQ(giver_.given[0].Amount, BigInteger(1000));
    EXPECT_EQ(giver_.given[0].Source, "bonus_level");

    // The button moved on with the new level: next bonus level 25.
    EXPECT_EQ(view->currentLevelText, 10);
    EXPECT_EQ(InfoOf(shaft).NextBonusLevel, 25);

    ASSERT_EQ(view->plays.size(), 1U);
    const auto& play = view->plays[0];
    // No bonus level lies behind the shaft yet, so the animation starts from 1.
    EXPECT_EQ(play.StartMultiplier, BigInteger(1));
    EXPECT_EQ(play.EndMultiplier, BigInteger(2));
    EXPECT_EQ(play.StartIncome, BigInteger(300));
    EXPECT_EQ(play.EndIncome, BigInteger(600));
    EXPECT_EQ(play.StartElixirs, BigInteger(0));
    EXPECT_EQ(play.EndElixirs, BigInteger(1000));
    EXPECT_GE(view->lastSiblingCalls, 1);

    const auto dispatchesBefore = changed_.size();
    // An assertion rather than an expectation, because calling an empty function on the next line
    // would throw.
    ASSERT_TRUE(play.OnComplete);
    // Plays the overlay's part at the end of the animation; the service answers with exactly one
    // more entity change.
    play.OnComplete(play.EndElixirs);
    EXPECT_EQ(changed_.size(), dispatchesBefore + 1);
}

TEST_F(ShaftLevelUpTest, ATapShortOfTheBonusLevelPaysNoElixir) {
    // 30 + 40 + 50 = 120 coins, three levels, which ends at level 6 and leaves nothing.
    SetCoins(Sum(3, 5));
    auto shaft = PlaceShaft(3);
    auto view = AddView(shaft);
    view->ClickLevelUp();
    EXPECT_EQ(shaft->Level(), 6);
    EXPECT_EQ(Coins(), BigInteger(0));
    EXPECT_TRUE(giver_.given.empty());
    EXPECT_TRUE(view->plays.empty());
    // One change for the whole purchase, not one for each of the three levels.
    ASSERT_EQ(changed_.size(), 1U);
    EXPECT_EQ(changed_[0], shaft);
}

TEST_F(ShaftLevelUpTest, TwoTapsInOneFrameBuyOnlyWhatTheCoinsPay) {
    // With the coins' redraw locked (a reward animation in flight), the button's info is not
    // refreshed between the taps: the second must still check the coins.
    for (const bool isRedrawLocked : {false, true}) {
        SCOPED_TRACE(isRedrawLocked ? "redraw locked" : "redraw live");
        // Pays for level 3 exactly. A second purchase would cost 40 with nothing left, so going
        // past level 4 would mean that coins were spent twice.
        SetCoins(30);
        // The shaft of the first pass stays on the field, so the second pass uses another cell.
        auto shaft = PlaceShaft(3, ShaftType::First, {isRedrawLocked ? 2 : 1, 1});
        auto view = AddView(shaft);
        if (isRedrawLocked) {
            userData_->SoftReadOnly().Lock();
        }
        view->ClickLevelUp();
        view->ClickLevelUp();
        if (isRedrawLocked) {
            // Lets the held-back redraw through, so that the button is up to date when its
            // clickable state is checked.
            userData_->SoftReadOnly().Unlock();
        }
        EXPECT_EQ(shaft->Level(), 4);
        EXPECT_EQ(Coins(), BigInteger(0));
        EXPECT_FALSE(view->isLevelUpClickable);
        published_.clear();
    }
}

TEST_F(ShaftLevelUpTest, ABonusLevelWithoutMultiplierShowsTheIncomeUndivided) {
    // Makes level 4, one purchase away, a bonus level with the multiplier 0. The starting income
    // cannot be divided by that, so it stays at the full 600 and a warning is logged.
    SetBonusLevels(ShaftType::First, {{4, 0}});
    SetCoins(30);
    auto shaft = PlaceShaft(3);
    auto view = AddView(shaft);
    platform::log::ScopedLogCapture log;
    view->ClickLevelUp();
    ASSERT_EQ(view->plays.size(), 1U);
    EXPECT_EQ(view->plays[0].StartIncome, BigInteger(600));
    EXPECT_EQ(view->plays[0].EndMultiplier, BigInteger(0));
    EXPECT_TRUE(log.Contains("has the multiplier 0", platform::log::LogLevel::Warning));
}

TEST_F(ShaftLevelUpTest, TheAdsBoostPlaysOnEveryShaftWithAnOverlay) {
    auto first = PlaceShaft(3, ShaftType::First, {1, 1});
    auto second = PlaceShaft(3, ShaftType::First, {3, 1});
    // Has no overlay, so the boost has nothing to play on here and must pass it over.
    PlaceShaft(3, ShaftType::First, {5, 1});
    auto firstView = AddView(first);
    auto secondView = AddView(second);
    // Set before the event, because the expected income is the doubled one, 600 * 2 = 1200, next
    // to the plain 600.
    ads_.isActive = true;
    adsBoost_.OnNext();
    for (const auto& view : {firstView, secondView}) {
        ASSERT_EQ(view->adsBoosts.size(), 1U);
        EXPECT_EQ(view->adsBoosts[0].currentIncome, BigInteger(1200));
        EXPECT_EQ(view->adsBoosts[0].currentWithoutAds, BigInteger(600));
        EXPECT_EQ(view->adsBoosts[0].multiplier, 2);
    }
}

TEST_F(ShaftLevelUpTest, ARemovedOverlayTakesItsShaftOutOfTheLevelUps) {
    SetCoins(Sum(3, 5));
    auto shaft = PlaceShaft(3);
    auto view = AddView(shaft);
    EXPECT_TRUE(service_->LevelUpInfos().contains(shaft));
    viewRemoved_.OnNext(ShaftUiViewPair(shaft, view));
    EXPECT_FALSE(service_->LevelUpInfos().contains(shaft));
    // The coins would pay for three levels, so the shaft stays at 3 only because the click no
    // longer reaches the service.
    view->ClickLevelUp();
    EXPECT_EQ(shaft->Level(), 3);
}

}  // namespace
}  // namespace tobrins::field
