/*
 * Checks the player scores that SurpriseScores reads from gems, magic points, payments and
 * legendary cards, and the compiling of weight formulas that take such scores as parameters. The
 * first test fills the user data and reads each score back through scores_. The second leaves the
 * scores out and runs the game's formula engine on bare parameter names.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "balance/CardInfoProvider.h"
#include "balance/SurpriseScores.h"
#include "balance/SurpriseWeightFormulaInfo.h"
#include "promotions/CriteriaInfo.h"
#include "userdata/MagicLevelResource.h"

namespace tobrins::balance {
namespace {

using common::RarityType;
using platform::numeric::BigInteger;

class SurpriseScoresTest : public test_support::EngineFixture {
protected:
    SurpriseScoresTest() {
        // The member initialisers further down run before this body, so cards_ and scores_ already
        // exist when these configs are filled. Assigning in place is what lets them see the
        // contents.
        configs_.CardsUpgradeCosts.insert_or_assign(
            RarityType::Legendary,
            std::vector<config::CardUpgradeCostConfig>{{0, 1}, {10, 2}, {20, 4}, {40, 8}});
        configs_.Cards =
            config::CardsConfig({Card("crown", RarityType::Legendary), Card("anvil", RarityType::Legendary),
                                 Card("pick", RarityType::Rare)});
    }

    static config::CardConfig Card(std::string id, RarityType rarity) {
        config::CardConfig card;
        card.Id = std::move(id);
        card.Rarity = rarity;
        return card;
    }
    // Sets the level directly and performs no upgrade, so copies is what remains in hand. What the
    // upgrades took has to be worked out from the level and the upgrade costs.
    void Hold(const std::string& id, std::int32_t level, std::int32_t copies) {
        auto& card = UserData().Resource().ReadWrite().Cards.GetItemSafe(id);
        card.Level = level;
        card.SetValue(BigInteger(copies));
    }

    CardInfoProvider cards_{UserData().Resource(), GlobalUserData(), configs_.Cards,
                            configs_.CardsUpgradeCosts, configs_.CardsUpgradeRewards};
    // The callback yields nullptr, and the average payment is expected to be 0 in that case.
    promotions::CriteriaInfo criteria_{GlobalUserData(), [] { return nullptr; }, GlobalUserData()};
    SurpriseScores scores_{criteria_, cards_, configs_.Cards};
};

TEST_F(SurpriseScoresTest, TheScoresReadGemsMagicAndEveryLegendaryCardEverCollected) {
    GlobalUserData().HardResource().ReadWrite().SetValue(BigInteger(250));
    GlobalUserData().MagicLevelResource().AsMagicPoints().SetValue(BigInteger(40));
    Hold("crown", 1, 5);
    Hold("anvil", 3, 2);
    Hold("pick", 4, 90);
    EXPECT_DOUBLE_EQ(scores_.Gems(), 250);
    EXPECT_DOUBLE_EQ(scores_.MagicPoints(), 40);
    EXPECT_DOUBLE_EQ(scores_.AveragePayment(), 0);
    // The copies held plus those the upgrades took; the rare card does not count.
    const BigInteger legendary =
        cards_.GetCardsTotal(configs_.Cards.GetCardsByRarity(RarityType::Legendary)[0]) +
        cards_.GetCardsTotal(configs_.Cards.GetCardsByRarity(RarityType::Legendary)[1]);
    // Five and two copies are in hand, so a total above 7 proves that the copies spent on upgrades
    // were added. Without this check, the comparison below would also pass if both sides left them
    // out.
    EXPECT_GT(legendary, BigInteger(7));
    EXPECT_DOUBLE_EQ(scores_.LegendaryRunes(), legendary.ToDouble());
}

TEST_F(SurpriseScoresTest, TheGameFormulaEngineCompilesTheNineWeightParametersInOrder) {
    const SurpriseWeightFormulaInfo formulas(Engine());
    const char* names[] = {"gemsPoints",         "runesPoints",          "paymentPoints",
                           "magicPoints",        "totalPoints",          "rewardHistoryLength",
                           "rewardHistoryCount", "openingHistoryLength", "openingHistoryCount"};
    float expected = 1.0f;
    for (const char* name : names) {
        // A formula made of a bare name returns that parameter. The arguments are 1 to 9 in order,
        // so two swapped parameters would give each other's number.
        EXPECT_FLOAT_EQ(formulas.ParseWeightFormula(name)(1, 2, 3, 4, 5, 6.0f, 7.0f, 8.0f, 9.0f), expected)
            << name;
        expected += 1.0f;
    }
    // The exception has to come from parsing itself, since the resulting function is never called
    // here.
    EXPECT_ANY_THROW(formulas.ParseWeightFormula("gemsPoints +"));
}

}  // namespace
}  // namespace tobrins::balance
