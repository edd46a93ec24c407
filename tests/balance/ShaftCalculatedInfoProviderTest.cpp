/*
 * Checks the income, fill rate and upgrade price that ShaftCalculatedInfoProvider works out for a
 * shaft from its config, the bonus levels, and the card, legendary item and zone bonuses. The
 * fixture holds these sources as fields that a test changes between calls, while one provider
 * instance keeps answering. That provider caches its results: a changed bonus shows at once, but a
 * changed shaft config shows only after AnnounceLoaded. The expected numbers are small products
 * that can be followed by hand.
 */
#include "balance/ShaftCalculatedInfoProvider.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/ShaftFormulaInfo.h"
#include "field/Shaft.h"
#include "field/ZonesService.h"

namespace tobrins::balance {
namespace {

using common::CardType;
using common::LegendaryItemType;
using common::RarityType;
using common::ShaftType;
using platform::numeric::BigInteger;

// Names each factor the provider passes in, so a missing or doubled one changes the result. Base
// income 10 at shaft level 1 with bonus multiplier 2, card multiplier 1 and no shaft bonus gives
// 20.
const std::string kFullIncome =
    "bi(baseIncome * shaftLevel * bonusLevelMultiplier * cardMultiplier * (1.0 + shaftBonus))";

// A type without an entry answers 0, which the provider has to treat as no bonus; multiplied in as
// it stands, it would wipe out the income.
class FakeLegendaryBonuses final : public LegendaryItemsInfoProvider {
public:
    float GetBonus(LegendaryItemType type) const override {
        const auto found = bonuses.find(type);
        return found != bonuses.end() ? found->second : 0.0f;
    }
    std::map<LegendaryItemType, float> bonuses;
};

class FakeShaftZones final : public field::ZonesService {
public:
    float ShaftBonus() const override { return income; }
    float ShaftSpeedBonus() const override { return speed; }
    float income = 0;
    float speed = 0;
};

// A config container whose load can be announced, as a reload announces it.
class ReloadingConfigs final : public state::SpecificConfigContainer {
public:
    // Fires the signal the provider received through OnInitialized(). Changing the maps alone does
    // not fire it, which lets a test look at the state between a change and its announcement.
    void AnnounceLoaded() { OnInitializedSubject.OnNext(); }
};

// The defaults suit tests that look at income or speed: an upgrade price of 100 growing by half
// per level, and the formula with all factors.
config::ShaftConfig ShaftConfigOf(std::int64_t baseIncome, double fillTime, std::string formula = kFullIncome,
                                  std::int64_t upgradePrice = 100, float priceIncrease = 1.5f) {
    config::ShaftConfig config;
    config.BaseIncome = BigInteger(baseIncome);
    config.FillTime = fillTime;
    config.UpgradePrice = BigInteger(upgradePrice);
    config.PriceIncrease = priceIncrease;
    config.IncomeFormula = std::move(formula);
    return config;
}

class ShaftCalculatedInfoProviderTest : public test_support::EngineFixture {
protected:
    ShaftCalculatedInfoProviderTest() {
        shaftConfigs_.Shafts.insert_or_assign(ShaftType::First, ShaftConfigOf(10, 10));
        shaftConfigs_.Shafts.insert_or_assign(ShaftType::Second,
                                              ShaftConfigOf(7, 4, "baseIncome + shaftLevel"));
        // Player level index 0 reads the bonus levels of level number 1.
        SetBonusLevels(1, ShaftType::First, {{1, 2}, {10, 3}, {25, 5}});
        // An empty list differs from a missing one: the formula still runs for this type, whereas
        // a player level without an entry pays nothing.
        SetBonusLevels(1, ShaftType::Second, {});
    }

    void SetBonusLevels(std::int32_t levelNumber, ShaftType type,
                        std::vector<config::ShaftBonusLevelConfig> levels) {
        auto& byType = shaftConfigs_.ShaftBonusLevels.Levels[levelNumber];
        byType.insert_or_assign(type, std::move(levels));
    }

    static std::shared_ptr<field::Shaft> ShaftOf(ShaftType type, std::int32_t level) {
        auto shaft = std::make_shared<field::Shaft>();
        shaft->SetType(type);
        shaft->SetLevel(level);
        return shaft;
    }

    // The card list grows with each call and the whole config is rebuilt from it, so cards held
    // earlier stay in force. Assigning to configs_.Cards in place lets the existing shaftCards_
    // see the new card. Level 1 makes the card count as held and selects its single parameter.
    void HoldCard(const std::string& id, CardType type, float parameter) {
        config::CardConfig card;
        card.Id = id;
        card.Type = type;
        card.Rarity = RarityType::Common;
        card.Parameters = {parameter};
        cardList_.push_back(card);
        configs_.Cards = config::CardsConfig(cardList_);
        UserData().Resource().ReadWrite().Cards.GetItemSafe(id).Level = 1;
    }

    // Built on first use, after the constructor has filled the configs, and kept afterwards, so
    // repeated calls in a test meet the same caches.
    ShaftCalculatedInfoProvider& Provider() {
        if (provider_ == nullptr) {
            provider_ = std::make_unique<ShaftCalculatedInfoProvider>(
                formulas_, shaftCards_, shaftConfigs_.Shafts, shaftConfigs_.ShaftBonusLevels,
                shaftConfigs_.OnInitialized(), zones_, UserData().Persistent(), legendary_);
        }
        return *provider_;
    }

    ReloadingConfigs shaftConfigs_;
    FakeShaftZones zones_;
    FakeLegendaryBonuses legendary_;
    std::vector<config::CardConfig> cardList_;
    CardInfoProvider shaftCards_{UserData().Resource(), GlobalUserData(), configs_.Cards,
                                 configs_.CardsUpgradeCosts, configs_.CardsUpgradeRewards};
    ShaftFormulaInfo formulas_{Engine()};
    // Declared last, so it is destroyed before the configs, zones, cards and formulas it was built
    // from.
    std::unique_ptr<ShaftCalculatedInfoProvider> provider_;
};

TEST_F(ShaftCalculatedInfoProviderTest, BonusLevelsUpToTheShaftsLevelMultiplyTheIncomeOfAFill) {
    struct Case {
        std::int32_t shaftLevel;
        std::int64_t coins;  // 10 x level x bonus multiplier
    };
    // Level 9 still has the multiplier 2 and gives 10 x 9 x 2 = 180, while level 10 gives 10 x 10
    // x 6 = 600. The pairs 9/10 and 24/25 sit on both sides of a threshold, so a comparison that
    // left out the threshold itself would fail here.
    for (const Case& c :
         {Case{0, 0}, Case{1, 20}, Case{9, 180}, Case{10, 600}, Case{24, 1440}, Case{25, 7500}}) {
        EXPECT_EQ(Provider().GetRewardFromShaft(*ShaftOf(ShaftType::First, c.shaftLevel)),
                  BigInteger(c.coins))
            << "shaft level " << c.shaftLevel;
    }
}

TEST_F(ShaftCalculatedInfoProviderTest, CardItemAndZoneBonusesRaiseTheIncomeAndZeroCountsAsOne) {
    const auto shaft = ShaftOf(ShaftType::First, 1);  // 10 x 1 x 2 = 20 before bonuses
    EXPECT_EQ(Provider().GetRewardFromShaft(*shaft), BigInteger(20));

    // The bonuses pile up from here on: 20 x 1.5 = 30, x 2 = 60, x 2 = 120, and the zone's 0.5
    // enters as 1 + 0.5 to give 180. No load is announced in between, so each changed bonus has to
    // get past the cached income by itself.
    HoldCard("manager", CardType::FirstShaftManager, 1.5f);
    EXPECT_EQ(Provider().GetRewardFromShaft(*shaft), BigInteger(30));
    HoldCard("generator", CardType::GeneratorIncome, 2.0f);
    EXPECT_EQ(Provider().GetRewardFromShaft(*shaft), BigInteger(60));
    legendary_.bonuses[LegendaryItemType::GeneratorIncome] = 2.0f;
    EXPECT_EQ(Provider().GetRewardFromShaft(*shaft), BigInteger(120));
    zones_.income = 0.5f;
    EXPECT_EQ(Provider().GetRewardFromShaft(*shaft), BigInteger(180));
    // A card of another shaft changes nothing here.
    HoldCard("other manager", CardType::SecondShaftManager, 9.0f);
    EXPECT_EQ(Provider().GetRewardFromShaft(*shaft), BigInteger(180));
}

TEST_F(ShaftCalculatedInfoProviderTest, EachShaftTypeRunsTheFormulaOfItsOwnConfig) {
    EXPECT_EQ(Provider().GetRewardFromShaft(*ShaftOf(ShaftType::First, 3)), BigInteger(60));
    // Its formula adds, 7 + 3 = 10, and does not name the multipliers, so using the other type's
    // formula would show.
    EXPECT_EQ(Provider().GetRewardFromShaft(*ShaftOf(ShaftType::Second, 3)), BigInteger(10));
}

TEST_F(ShaftCalculatedInfoProviderTest, WithoutBonusLevelsForTheNextPlayerLevelAFillPaysNothing) {
    SetLevel(1);  // level number 2 lists no shaft
    // The shaft type has a config here; the missing bonus levels alone bring the income to 0.
    EXPECT_EQ(Provider().GetRewardFromShaft(*ShaftOf(ShaftType::First, 5)), BigInteger(0));
    EXPECT_TRUE(
        log_.Contains("No shaft bonus levels for the player level 2", platform::log::LogLevel::Warning));
}

TEST_F(ShaftCalculatedInfoProviderTest, FillRateTakesTheItemAndZoneSpeedBonuses) {
    struct Case {
        float legendarySpeed;
        float zoneSpeed;
        float rate;
    };
    const auto shaft = ShaftOf(ShaftType::First, 1);  // fill time 10
    // The two bonuses multiply: 0.1 x 1.5 x 2 = 0.3, where adding them up would give 0.25. The
    // fill time is the reciprocal of the rate, so it shrinks as the bonuses grow.
    for (const Case& c : {Case{0, 0, 0.1f}, Case{0.5f, 0, 0.15f}, Case{0, 1, 0.2f}, Case{0.5f, 1, 0.3f}}) {
        legendary_.bonuses[LegendaryItemType::GeneratorSpeed] = c.legendarySpeed;
        zones_.speed = c.zoneSpeed;
        EXPECT_FLOAT_EQ(Provider().GetFillPerSecondForShaft(*shaft), c.rate)
            << c.legendarySpeed << " / " << c.zoneSpeed;
        EXPECT_FLOAT_EQ(Provider().GetFillTime(*shaft), 1.0f / c.rate);
    }
}

TEST_F(ShaftCalculatedInfoProviderTest, UpgradePriceGrowsByThePriceIncreasePerLevel) {
    // The float 1.15f lies just below 1.15, so cutting to four decimals leaves 1.1499 and a price
    // of 1149, not 1150. Its square is cut to 1.3224, which gives 1322.
    shaftConfigs_.Shafts.insert_or_assign(ShaftType::Third, ShaftConfigOf(1, 1, "baseIncome", 1000, 1.15f));
    struct Case {
        ShaftType type;
        std::int32_t level;
        std::int64_t price;
    };
    // 100 x 1.5^(level-1); 1000 x 1.15^(level-1) with the factor cut to 1/10000 steps.
    for (const Case& c :
         {Case{ShaftType::First, 1, 100}, Case{ShaftType::First, 2, 150}, Case{ShaftType::First, 3, 225},
          Case{ShaftType::First, 5, 506}, Case{ShaftType::Third, 1, 1000}, Case{ShaftType::Third, 2, 1149},
          Case{ShaftType::Third, 3, 1322}}) {
        // The shaft stays at level 1 in all rows, so the price has to follow the level passed as
        // an argument. Fractions are dropped: 506.25 becomes 506.
        EXPECT_EQ(Provider().GetUpgradePriceForLevel(*ShaftOf(c.type, 1), c.level), BigInteger(c.price))
            << field::Shaft::TypeName(c.type) << " level " << c.level;
    }
}

TEST_F(ShaftCalculatedInfoProviderTest, AShaftTypeWithoutConfigIsLoggedAndWorthNothing) {
    const auto shaft = ShaftOf(ShaftType::Ninth, 3);
    // Gives the type an empty list of bonus levels, so that the zero income below comes from the
    // missing shaft config and not from missing bonus levels.
    SetBonusLevels(1, ShaftType::Ninth, {});
    EXPECT_EQ(Provider().GetRewardFromShaft(*shaft), BigInteger(0));
    EXPECT_FLOAT_EQ(Provider().GetFillPerSecondForShaft(*shaft), 0.0f);
    EXPECT_EQ(Provider().GetUpgradePriceForLevel(*shaft, 2), BigInteger(0));
    EXPECT_TRUE(log_.Contains("No shaft config for the shaft type Ninth", platform::log::LogLevel::Error));
}

TEST_F(ShaftCalculatedInfoProviderTest, AFormulaFailingWhileRunningPaysTheBaseIncomeWithoutKeepingIt) {
    test_support::FakeShafts shafts;
    shafts.automated = 0;
    // The engine works with the address, so a later change of shafts.automated reaches formulas
    // already compiled. The object has to stay alive for as long as such formulas run.
    Engine().SetVariable<IShaftWorkFacts>("shaft", &shafts);
    shaftConfigs_.Shafts.insert_or_assign(
        ShaftType::First, ShaftConfigOf(10, 10, "baseIncome / bi(shaft.AutomatedShaftsCount)"));
    const auto shaft = ShaftOf(ShaftType::First, 1);

    // The divisor is 0, so the formula fails and the base income of 10 is paid instead. The second
    // call fails in the same way but must not add another report.
    EXPECT_EQ(Provider().GetRewardFromShaft(*shaft), BigInteger(10));
    EXPECT_EQ(Provider().GetRewardFromShaft(*shaft), BigInteger(10));
    std::size_t reports = 0;
    for (const auto& message : log_.Messages()) {
        reports += message.text.find("PRUVO2-4960") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1u);

    // Same key, and the formula now runs: the base income was not taken for its result.
    shafts.automated = 2;
    // With two automated shafts the formula gives 10 / 2 = 5. The shaft count is not part of the
    // cache key, so a stored 10 would have come back here.
    EXPECT_EQ(Provider().GetRewardFromShaft(*shaft), BigInteger(5));
}

TEST_F(ShaftCalculatedInfoProviderTest, ALoadOfTheConfigsDropsEveryCachedAnswer) {
    const auto shaft = ShaftOf(ShaftType::First, 1);
    EXPECT_EQ(Provider().GetRewardFromShaft(*shaft), BigInteger(20));
    EXPECT_FLOAT_EQ(Provider().GetFillPerSecondForShaft(*shaft), 0.1f);
    EXPECT_EQ(Provider().GetUpgradePriceForLevel(*shaft, 2), BigInteger(150));

    shaftConfigs_.Shafts.insert_or_assign(ShaftType::First,
                                          ShaftConfigOf(50, 5, "baseIncome * shaftLevel", 10, 2.0f));
    // Unchanged keys answer from the caches until the configs announce the load.
    EXPECT_EQ(Provider().GetRewardFromShaft(*shaft), BigInteger(20));
    shaftConfigs_.AnnounceLoaded();
    EXPECT_EQ(Provider().GetRewardFromShaft(*shaft), BigInteger(50));
    // The other two caches have to be dropped as well: a fill time of 5 gives 0.2 per second, and
    // level 2 costs 10 x 2 = 20.
    EXPECT_FLOAT_EQ(Provider().GetFillPerSecondForShaft(*shaft), 0.2f);
    EXPECT_EQ(Provider().GetUpgradePriceForLevel(*shaft, 2), BigInteger(20));
}

}  // namespace
}  // namespace tobrins::balance
