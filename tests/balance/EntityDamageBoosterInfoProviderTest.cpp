/*
 * Checks when a worker gets the wizard's damage multiplier and how large it is. The tests switch
 * on the conditions one after another (the worker's flag, a wizard card in the configs, the same
 * card owned by the player) and ask the provider after each step.
 */
#include "balance/EntityDamageBoosterInfoProvider.h"

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "config/CardConfig.h"
#include "field/Worker.h"

namespace tobrins::balance {
namespace {

class EntityDamageBoosterInfoProviderTest : public test_support::EngineFixture {
protected:
    EntityDamageBoosterInfoProviderTest() {
        worker_.SetIsBoostedByWizard(true);
        // The boost is added to 1, so a parameter of 0.5 gives a multiplier of 1.5.
        cards_.parameters[common::CardType::Wizard] = 0.5f;
    }

    static config::CardsConfig WithWizard() {
        config::CardConfig wizard;
        wizard.Id = "wizard";
        wizard.Type = common::CardType::Wizard;
        wizard.Rarity = common::RarityType::Magical;
        wizard.Parameters = {0.5f};
        return config::CardsConfig(std::vector<config::CardConfig>{wizard});
    }
    float Multiplier(bool& boosted) const {
        // Starts at 0, so the 1.0 expected when there is no boost must have been written by the
        // provider.
        float multiplier = 0;
        boosted = booster_.TryGetWizardBoosterMultiplier(worker_, multiplier);
        return multiplier;
    }

    field::Worker worker_;
    EntityDamageBoosterInfoProvider booster_{configs_.Cards, UserData().Resource(), cards_};
};

// One provider serves all the steps, so a failed search for the card must not be remembered: each
// later step has to see the newly added config or card.
TEST_F(EntityDamageBoosterInfoProviderTest, TheBoostNeedsTheFlagTheCardConfigAndTheCard) {
    bool boosted = true;
    EXPECT_FLOAT_EQ(Multiplier(boosted), 1.0f);
    EXPECT_FALSE(boosted) << "no wizard card in the configs";

    configs_.Cards = WithWizard();
    EXPECT_FLOAT_EQ(Multiplier(boosted), 1.0f);
    EXPECT_FALSE(boosted) << "the player has no wizard card; the configs are looked at again";

    UserData().Resource().ReadWrite().Cards.GetItemSafe("wizard");
    EXPECT_FLOAT_EQ(Multiplier(boosted), 1.5f);
    EXPECT_TRUE(boosted);

    worker_.SetIsBoostedByWizard(false);
    EXPECT_FLOAT_EQ(Multiplier(boosted), 1.0f);
    EXPECT_FALSE(boosted);
}

TEST_F(EntityDamageBoosterInfoProviderTest, TheWizardCardFoundOnceIsKeptByIdAcrossAConfigReload) {
    configs_.Cards = WithWizard();
    UserData().Resource().ReadWrite().Cards.GetItemSafe("wizard");
    // This first query makes the provider find the card; without it there would be nothing kept to
    // test after the reload.
    EXPECT_TRUE(booster_.IsWizardBoosted(worker_));
    // The old config object is gone; what was kept must not point into it.
    configs_.Cards = config::CardsConfig();
    EXPECT_TRUE(booster_.IsWizardBoosted(worker_));
}

}  // namespace
}  // namespace tobrins::balance
