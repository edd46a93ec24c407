/*
 * Checks how health and damage are worked out for the main field entities. A base value is picked
 * from a config list by entity kind and level; health is then scaled by a condition tied to the
 * active campaign, and damage by the wizard card and the average effect of critical hits. The
 * condition found is cached until the remote config updates, so tests that swap conditions have to
 * trigger an update before a new search takes place. Bonuses come from fakes whose fields the
 * tests set directly.
 */
#include "balance/MainEntityDamageAndHealthInfoProvider.h"

#include <cstdint>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "ads/CampaignsService.h"
#include "balance/EntityDamageBoosterInfoProvider.h"
#include "balance/IWorkerFacts.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "field/Dynamite.h"
#include "field/Rock.h"
#include "field/Shaft.h"
#include "field/Worker.h"
#include "platform/log/DebugLog.h"

namespace tobrins::balance {
namespace {

using Condition = balance::DamageAndHealthModifierConfig::DamageAndHealthOverrideConditions;

// Answers for the critical damage type only, so a provider that asked for another item type would
// get 0 and miss the expected factors.
class FakeCriticalDamageItems final : public LegendaryItemsInfoProvider {
public:
    float GetBonus(common::LegendaryItemType type) const override {
        return type == common::LegendaryItemType::CriticalHitDamageBonus ? critDamage : 0.0f;
    }
    float critDamage = 0;
};

class MainEntityDamageAndHealthInfoProviderTest : public test_support::EngineFixture {
protected:
    // The lists start at level 1: a level 1 rock has 10 health and a level 2 worker deals 8
    // damage. The source campaign matches the "promo" conditions used below.
    MainEntityDamageAndHealthInfoProviderTest() {
        configs_.DamageAndHealth.RockHealth = {10, 20};
        configs_.DamageAndHealth.WorkerDamage = {4, 8};
        configs_.DamageAndHealth.DynamiteDamage = {10};
        GlobalUserData().Statistics().ReadWrite().SourceCampaign = "promo";
        provider_.Initialize();
    }

    float Health(std::int32_t rockLevel, bool* found = nullptr) const {
        field::Rock rock;
        rock.SetLevel(rockLevel);
        // The provider has to overwrite this -1, so a call that leaves its output untouched shows
        // up in the result.
        float health = -1;
        const bool result = provider_.TryGetHealth(&rock, health);
        if (found != nullptr) {
            *found = result;
        }
        return health;
    }
    // The cast gives null for an entity that does not implement IWorkerFacts, so one helper serves
    // workers, dynamite and rocks.
    template <typename T>
    float Damage(T& entity, bool* found = nullptr) const {
        float damage = -1;
        // What the field passes: the entity's kind and level, and a tobrin's facts.
        const bool result = provider_.TryGetDamage(entity.EntityType(), entity.Level(),
                                                   dynamic_cast<const IWorkerFacts*>(&entity), damage);
        if (found != nullptr) {
            *found = result;
        }
        return damage;
    }

    // Declared ahead of campaigns_ and provider_, which are both constructed from it.
    config::FirebaseRemoteConfigContainer remote_;
    ads::CampaignsService campaigns_{globalConfigs_, GlobalUserData(), remote_};
    FakeCriticalDamageItems legendary_;
    EntityDamageBoosterInfoProvider booster_{configs_.Cards, UserData().Resource(), cards_};
    MainEntityDamageAndHealthInfoProvider provider_{configs_.DamageAndHealth,
                                                    configs_.DamageAndHealthModifier,
                                                    configs_.Parameters,
                                                    zones_,
                                                    legendary_,
                                                    rareItems_,
                                                    &UserData().Persistent(),
                                                    &GlobalUserData().Statistics(),
                                                    campaigns_,
                                                    &remote_,
                                                    booster_};
};

TEST_F(MainEntityDamageAndHealthInfoProviderTest, HealthComesFromTheListByLevelWithoutConditions) {
    bool found = false;
    EXPECT_FLOAT_EQ(Health(1, &found), 10);
    EXPECT_TRUE(found);
    // Levels outside the list read its nearest end: 9 gives the last entry, 0 the first.
    EXPECT_FLOAT_EQ(Health(9), 20);
    EXPECT_FLOAT_EQ(Health(0), 10);

    field::Shaft shaft;
    // A shaft has no health here: the call returns false and also resets the output from -1 to 0.
    float health = -1;
    EXPECT_FALSE(provider_.TryGetHealth(&shaft, health));
    EXPECT_FLOAT_EQ(health, 0);
    EXPECT_FALSE(provider_.TryGetHealth(nullptr, health));
}

TEST_F(MainEntityDamageAndHealthInfoProviderTest, TheFirstFittingConditionOfAnActiveCampaignScalesHealth) {
    struct Case {
        const char* name;
        std::vector<Condition> conditions;
        std::int32_t playerLevel;
        float expected;
    };
    // A condition holds the campaign, the first and last level, the damage modifier and the health
    // modifier. On the base of 10, a positive damage modifier of 2 gives 20; at -1 the health
    // modifier of 0.5 applies and gives 5. A stored player level of 4 counts as 5 and still fits 1
    // to 5, while 5 counts as 6 and does not.
    const Case cases[] = {
        {"damage modifier wins when positive", {{"promo", 1, 5, 2.0f, 0.5f}}, 0, 20},
        {"health modifier otherwise", {{"promo", 1, 5, -1.0f, 0.5f}}, 0, 5},
        {"levels count from one and include both ends", {{"promo", 1, 5, 2.0f, 1.0f}}, 4, 20},
        {"a level past the range", {{"promo", 1, 5, 2.0f, 1.0f}}, 5, 10},
        {"another campaign", {{"other", 1, 5, 2.0f, 1.0f}}, 0, 10},
        {"first fitting one",
         {{"other", 1, 5, 3.0f, 1.0f}, {"promo", 1, 5, 2.0f, 1.0f}, {"promo", 1, 5, 4.0f, 1.0f}},
         0,
         20},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        configs_.DamageAndHealthModifier.Conditions = row.conditions;
        SetLevel(row.playerLevel);
        // Empties the cached condition, so that each row is searched afresh instead of reusing an
        // earlier row's result.
        remote_.OnNextActivationConfigsFromRemote();
        EXPECT_FLOAT_EQ(Health(1), row.expected);
    }
}

TEST_F(MainEntityDamageAndHealthInfoProviderTest, TheConditionFoundIsKeptUntilTheRemoteConfigUpdates) {
    configs_.DamageAndHealthModifier.Conditions = {{"promo", 1, 5, 2.0f, 1.0f}};
    // This first read does the search and keeps index 0.
    EXPECT_FLOAT_EQ(Health(1), 20);
    configs_.DamageAndHealthModifier.Conditions = {{"other", 1, 5, 2.0f, 1.0f}, {"promo", 1, 5, 3.0f, 1.0f}};
    // The provider keeps the index, not the condition, and does not check the campaign again:
    // index 0 still gives 10 * 2 = 20, where a new search would reach index 1 and give 30.
    EXPECT_FLOAT_EQ(Health(1), 20) << "kept index 0 now names a campaign that is not active";
    remote_.OnNextActivationConfigsFromRemote();
    EXPECT_FLOAT_EQ(Health(1), 30);

    // A kept index past a list that became shorter applies nothing rather than reading past it.
    configs_.DamageAndHealthModifier.Conditions = {{"promo", 1, 5, 5.0f, 1.0f}};
    // The kept index is 1 and the list now has one entry, so the base of 10 stays unscaled.
    EXPECT_FLOAT_EQ(Health(1), 10);

    provider_.Dispose();
    // Had this update still been heard, a new search would find the 5.0 modifier and give 50.
    remote_.OnNextActivationConfigsFromRemote();
    EXPECT_FLOAT_EQ(Health(1), 10) << "disposed: updates no longer empty the cache";
}

TEST_F(MainEntityDamageAndHealthInfoProviderTest, DamageTakesTheWizardAndTheExpectedCriticalHit) {
    field::Worker worker;
    worker.SetLevel(2);
    field::Dynamite dynamite;
    dynamite.SetLevel(1);
    field::Rock rock;

    bool found = false;
    EXPECT_FLOAT_EQ(Damage(worker, &found), 8);
    EXPECT_TRUE(found);
    EXPECT_FLOAT_EQ(Damage(dynamite), 10);
    // A rock has health but no damage, so the call returns false with 0.
    EXPECT_FLOAT_EQ(Damage(rock, &found), 0);
    EXPECT_FALSE(found);

    // The boost is set up from a card config of type Wizard, a held card with the same id, the
    // parameter for that type and the worker's own flag. Together they give 8 * (1 + 0.5) = 12.
    configs_.Cards =
        config::CardsConfig(std::vector<config::CardConfig>{{"wizard", common::CardType::Wizard}});
    UserData().Resource().ReadWrite().Cards.GetItemSafe("wizard");
    cards_.parameters[common::CardType::Wizard] = 0.5f;
    worker.SetIsBoostedByWizard(true);
    EXPECT_FLOAT_EQ(Damage(worker), 12);
    EXPECT_FLOAT_EQ(Damage(dynamite), 10) << "the wizard boosts tobrins only";

    struct Case {
        const char* name;
        float itemChance;
        float zoneChance;
        float legendary;
        float zoneDamage;
        float criticalDamage;
        float factor;
    };
    // The factor is 1 + (sum of chances) * (sum of damages), an average rather than a random roll,
    // so results are repeatable. The first row gives 1 + 0.1 * (0.5 + 1.5) = 1.2, the third 1 +
    // 0.2 * (0.5 + 0.5 + 1.0) = 1.4.
    const Case cases[] = {
        {"rare item chance", 0.1f, 0, 0.5f, 0, 1.5f, 1.2f},
        {"zone chance", 0, 0.2f, 0, 1.0f, 0, 1.2f},
        {"both chances and damages", 0.1f, 0.1f, 0.5f, 0.5f, 1.0f, 1.4f},
        {"no chance, no critical hit", 0, 0, 0.5f, 0.5f, 1.5f, 1.0f},
    };
    // The record of each critical computation is for someone chasing a fault: a run that asks for
    // the debug records has it, a plain run leaves it out.
    platform::log::DebugLog::SetEnabled(true);
    // Each row sets all five inputs, so nothing carries over from the row before.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        rareItems_.bonuses[common::RareItemType::CriticalHitChance] = row.itemChance;
        zones_.criticalHitChanceBonus = row.zoneChance;
        legendary_.critDamage = row.legendary;
        zones_.criticalHitDamageBonus = row.zoneDamage;
        configs_.Parameters.CriticalDamage = row.criticalDamage;
        EXPECT_FLOAT_EQ(Damage(dynamite), 10 * row.factor);
    }
    // The switch is not tied to the fixture, so it has to be turned off again here, or later tests
    // would run with debug records on.
    platform::log::DebugLog::SetEnabled(false);
    EXPECT_TRUE(log_.Contains("Debug> CriticalHitChance PRUVO2-2590"));
    // Drops the records of the loop, so the last check speaks only of the call below.
    log_.Clear();
    // The last row left the chance at 0. With 0.1 and that row's damages the result is 10 * (1 +
    // 0.1 * 2.5) = 12.5, which proves the critical computation ran while leaving no record.
    rareItems_.bonuses[common::RareItemType::CriticalHitChance] = 0.1f;
    EXPECT_GT(Damage(dynamite), 10.0f);
    EXPECT_FALSE(log_.Contains("CriticalHitChance"));
}

}  // namespace
}  // namespace tobrins::balance
