/*
 * Tests how entity kinds and levels are turned into health and damage, and how override conditions
 * change health for a range of levels. One table pairs each rock-like kind with its health list,
 * and both the synthetic tests and the content test walk it, so a new kind added there is covered
 * by both. Lookups report success through their return value and write the number to an out
 * parameter, which the tests fill beforehand with a value that would show if it were left
 * untouched. The last tests read the default pack and pin a few of its numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ContentDocument.h"
#include "balance/DamageAndHealthConfig.h"
#include "balance/DamageAndHealthModifierConfig.h"
#include "config/DamageAndHealthOverrideConditions.h"
#include "config/EventDamageAndHealthConfig.h"
#include "field/EntityClasses.h"
#include "platform/json/Json.h"

namespace tobrins::config::damageandhealthconfigtest {

using balance::DamageAndHealthConfig;
using balance::DamageAndHealthModifierConfig;

using contentdocument::ReadContentDocument;

// Gives every kind a factory with the same signature, returning the base type, so that different
// classes can sit in one table as plain functions.
template <typename T>
std::unique_ptr<field::FilledEntity> Make() {
    return std::make_unique<T>();
}

// The member pointer names a list without tying it to one config object, so the same row can fill
// a config and later read the expected value from it.
struct HealthKind {
    const char* name;
    std::function<std::unique_ptr<field::FilledEntity>()> make;
    std::vector<float> DamageAndHealthConfig::*health;
};

const std::vector<HealthKind>& HealthKinds() {
    using C = DamageAndHealthConfig;
    // Built once on first use and kept until the program ends, so the returned reference stays
    // valid for its callers.
    static const std::vector<HealthKind> kinds = {
        {"Rock", Make<field::Rock>, &C::RockHealth},
        {"Shaft", Make<field::Shaft>, &C::ShaftHealth},
        {"Gate", Make<field::Gate>, &C::GateHealth},
        {"Portal", Make<field::Portal>, &C::PortalHealth},
        {"GemInRock", Make<field::GemInRock>, &C::GemInRockHealth},
        {"ElixirInRock", Make<field::ElixirInRock>, &C::ElixirInRockHealth},
        {"CrystalInRock", Make<field::CrystalInRock>, &C::CrystalInRockHealth},
        {"WoodenChestInRock", Make<field::WoodenChestInRock>, &C::WoodenChestInRockHealth},
        {"IronChestInRock", Make<field::IronChestInRock>, &C::IronChestInRockHealth},
        {"ForgedChestInRock", Make<field::ForgedChestInRock>, &C::ForgedChestInRockHealth},
        {"SilverChestInRock", Make<field::SilverChestInRock>, &C::SilverChestInRockHealth},
        {"GoldChestInRock", Make<field::GoldChestInRock>, &C::GoldChestInRockHealth},
    };
    return kinds;
}

// Every kind gets a list of its own, so a kind that reads another kind's list shows.
DamageAndHealthConfig DistinctHealthConfig() {
    DamageAndHealthConfig config;
    // Rock gets 101, 102 and 103, Shaft 201, 202 and 203, and so on up to 1201, 1202 and 1203 for
    // the gold chest. The hundreds tell the kind and the last digit the level.
    float base = 100.0f;
    for (const HealthKind& kind : HealthKinds()) {
        config.*kind.health = {base + 1.0f, base + 2.0f, base + 3.0f};
        base += 100.0f;
    }
    return config;
}

// The health the config gives the entity's kind and level, as the balance asks it.
template <typename Config>
float Health(const Config& config, const field::FilledEntity& entity, bool& found) {
    // The start value of -1 is no valid answer, so a result of 0 proves that the config wrote it
    // for a kind it does not know.
    float health = -1.0f;
    found = config.TryGetHealth(entity.EntityType(), entity.Level(), health);
    return health;
}

// The level interface is cast across to the entity interface to get the type. The cast is to a
// reference, so an object that is not also an IEntity throws std::bad_cast instead of yielding
// null.
bool BaseDamage(const DamageAndHealthConfig& config, const field::ILevelEntity& entity, float& damage) {
    return config.TryGetBaseDamage(dynamic_cast<const field::IEntity&>(entity).EntityType(), entity.Level(),
                                   damage);
}

TEST(DamageAndHealthConfigTest, EachKindReadsItsOwnListClampedToTheLevel) {
    const DamageAndHealthConfig config = DistinctHealthConfig();
    struct LevelCase {
        std::int32_t level;
        std::size_t element;
    };
    // The extreme levels guard the index arithmetic: taking 1 from the smallest integer before
    // clamping would overflow.
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    for (const HealthKind& kind : HealthKinds()) {
        std::unique_ptr<field::FilledEntity> entity = kind.make();
        // Level n reads element n - 1, held within the list: 2 reads element 1, 5 and the largest
        // integer read the last element, and 0 and negative levels read the first.
        for (const LevelCase& c :
             {LevelCase{1, 0}, LevelCase{2, 1}, LevelCase{3, 2}, LevelCase{5, 2}, LevelCase{kMax, 2},
              LevelCase{0, 0}, LevelCase{-4, 0}, LevelCase{kMin, 0}}) {
            entity->SetLevel(c.level);
            bool found = false;
            EXPECT_EQ(Health(config, *entity, found), (config.*kind.health)[c.element])
                << kind.name << " level " << c.level;
            EXPECT_TRUE(found) << kind.name;
        }
    }
}

TEST(DamageAndHealthConfigTest, NoHealthForAnEmptyListOrAnotherKind) {
    // The gate is a known kind whose list is emptied here, while the key and the crown have no
    // list in this config. All three must look the same to the caller: false, with a health of 0.
    DamageAndHealthConfig config = DistinctHealthConfig();
    config.GateHealth.clear();
    field::Gate gate;
    field::KeyInRock key;
    field::CrownInRock crown;
    for (const field::FilledEntity* entity : std::vector<const field::FilledEntity*>{&gate, &key, &crown}) {
        // Starts as true, so the expected false has to come from the lookup.
        bool found = true;
        EXPECT_EQ(Health(config, *entity, found), 0.0f);
        EXPECT_FALSE(found);
    }
}

TEST(DamageAndHealthConfigTest, BaseDamageOfTobrinsAndDynamite) {
    DamageAndHealthConfig config;
    // The steps are uneven, so a neighbouring level cannot give the same number: level 3 reads 4
    // and level 9, beyond the list, reads 4 as well.
    config.WorkerDamage = {1.0f, 2.0f, 4.0f};
    config.DynamiteDamage = {50.0f, 120.0f};
    struct Case {
        const char* name;
        std::shared_ptr<field::ILevelEntity> entity;
        std::int32_t level;
        bool found;
        float damage;
    };
    // The wizard and the rock have levels but no damage list, so they get false and 0 even though
    // the config is filled.
    const std::vector<Case> cases = {
        {"worker level 1", std::make_shared<field::Worker>(), 1, true, 1.0f},
        {"worker level 3", std::make_shared<field::Worker>(), 3, true, 4.0f},
        {"worker level 0 reads the first", std::make_shared<field::Worker>(), 0, true, 1.0f},
        {"worker above the list reads the last", std::make_shared<field::Worker>(), 9, true, 4.0f},
        {"dynamite level 2", std::make_shared<field::Dynamite>(), 2, true, 120.0f},
        {"the wizard does no damage", std::make_shared<field::Wizard>(), 1, false, 0.0f},
        {"rock does no damage", std::make_shared<field::Rock>(), 1, false, 0.0f},
    };
    for (const Case& c : cases) {
        c.entity->SetLevel(c.level);
        float damage = -1.0f;
        EXPECT_EQ(BaseDamage(config, *c.entity, damage), c.found) << c.name;
        EXPECT_EQ(damage, c.damage) << c.name;
    }
    // Resetting to -1 shows that a lookup on an emptied list also overwrites the out parameter
    // with 0 and does not leave the old number in place.
    float damage = -1.0f;
    config.WorkerDamage.clear();
    field::Worker worker;
    EXPECT_FALSE(BaseDamage(config, worker, damage));
    EXPECT_EQ(damage, 0.0f);
}

TEST(EventDamageAndHealthConfigTest, KeysAndCrownsOnlyClampedToTheLevel) {
    // Holds only keys and crowns, the two kinds that the main config above does not answer for.
    // Rock and gem in rock must therefore be refused here.
    EventDamageAndHealthConfig config;
    config.KeyInRockHealth = {10.0f, 20.0f};
    config.CrownInRockHealth = {30.0f};
    struct Case {
        const char* name;
        std::shared_ptr<field::FilledEntity> entity;
        std::int32_t level;
        bool found;
        float health;
    };
    const std::vector<Case> cases = {
        {"key level 1", std::make_shared<field::KeyInRock>(), 1, true, 10.0f},
        {"key level 5", std::make_shared<field::KeyInRock>(), 5, true, 20.0f},
        {"key level 0", std::make_shared<field::KeyInRock>(), 0, true, 10.0f},
        {"crown level 3", std::make_shared<field::CrownInRock>(), 3, true, 30.0f},
        {"rock", std::make_shared<field::Rock>(), 1, false, 0.0f},
        {"gem in rock", std::make_shared<field::GemInRock>(), 1, false, 0.0f},
    };
    for (const Case& c : cases) {
        c.entity->SetLevel(c.level);
        // Starts as the opposite of what is expected, so a lookup that never sets it fails in both
        // directions.
        bool found = !c.found;
        EXPECT_EQ(Health(config, *c.entity, found), c.health) << c.name;
        EXPECT_EQ(found, c.found) << c.name;
    }
    bool found = true;
    // Emptying the crown list turns a kind that was just found into one that is not, as with the
    // gate in the main config.
    config.CrownInRockHealth.clear();
    field::CrownInRock crown;
    EXPECT_EQ(Health(config, crown, found), 0.0f);
    EXPECT_FALSE(found);
}

TEST(DamageAndHealthModifierConfigTest, HealthFactorPrefersAPositiveOlderDamageKey) {
    struct Case {
        const char* document;
        float modifier;
    };
    // A damageModifier above 0 wins, so 2 beats a healthModifier of 3. At 0 or below it counts as
    // not given, so -2 with 0.5 yields 0.5. With neither key the factor is 1, which leaves health
    // as it is.
    for (const Case& c :
         {Case{R"({"damageModifier": 2, "healthModifier": 3})", 2.0f}, Case{R"({"healthModifier": 3})", 3.0f},
          Case{"{}", 1.0f}, Case{R"({"damageModifier": 0, "healthModifier": 3})", 3.0f},
          Case{R"({"damageModifier": -2, "healthModifier": 0.5})", 0.5f},
          Case{R"({"damageModifier": 0.25})", 0.25f}}) {
        const auto condition =
            platform::json::FromJson<DamageAndHealthModifierConfig::DamageAndHealthOverrideConditions>(
                c.document);
        ASSERT_TRUE(condition.has_value());
        EXPECT_FLOAT_EQ(condition->GetHealthModifier(), c.modifier) << c.document;
    }
}

// Both forms of a condition read the same document keys and judge levels alike.
template <typename Condition>
void ExpectLevelFit() {
    const auto condition =
        platform::json::FromJson<Condition>(R"({"campaign": "casual", "startLevel": 1, "endLevel": 10})");
    ASSERT_TRUE(condition.has_value());
    EXPECT_EQ(condition->Campaign, "casual");
    struct Case {
        std::int32_t levelIndex;
        bool fits;
    };
    // The config counts levels from 1 and the index from 0, so levels 1 to 10 mean indices 0 to 9:
    // index 9 is level 10 and still fits, index 10 is level 11 and does not. The largest index
    // must be refused without overflowing when 1 is added to it.
    for (const Case& c : {Case{0, true}, Case{9, true}, Case{4, true}, Case{10, false}, Case{-1, false},
                          Case{std::numeric_limits<std::int32_t>::max(), false},
                          Case{std::numeric_limits<std::int32_t>::min(), false}}) {
        EXPECT_EQ(condition->IsLevelFit(c.levelIndex), c.fits) << c.levelIndex;
    }
    // A condition that ends at the largest level still takes the last level index.
    Condition open = *condition;
    open.EndLevel = std::numeric_limits<std::int32_t>::max();
    // The largest index below the maximum is exactly the level at the end of the range, so the end
    // has to be included here too.
    EXPECT_TRUE(open.IsLevelFit(std::numeric_limits<std::int32_t>::max() - 1));
}

TEST(DamageAndHealthModifierConfigTest, LevelsCountFromOneAndIncludeBothEnds) {
    ExpectLevelFit<DamageAndHealthModifierConfig::DamageAndHealthOverrideConditions>();
    ExpectLevelFit<DamageAndHealthOverrideConditions>();
}

TEST(DamageAndHealthContentTest, MainGameDocumentsRead) {
    const auto config = ReadContentDocument<DamageAndHealthConfig>("1.0/main/DamageAndHealthConfig.json");
    // The reader returns null when the file is missing, so the test stops here before using the
    // config.
    ASSERT_NE(config, nullptr);
    // Every kind in the table must have a usable first level in the shipped document; an empty
    // list would give false and 0.
    for (const HealthKind& kind : HealthKinds()) {
        std::unique_ptr<field::FilledEntity> entity = kind.make();
        entity->SetLevel(1);
        bool found = false;
        EXPECT_GT(Health(*config, *entity, found), 0.0f) << kind.name;
        EXPECT_TRUE(found) << kind.name;
    }
    field::Rock rock;
    rock.SetLevel(1);
    bool found = false;
    // Together with the worker damage of 1 below, this fixes the starting balance: a first-level
    // rock has ten times the base damage of a first-level worker. A deliberate change to those
    // numbers in the content has to be made here as well.
    EXPECT_EQ(Health(*config, rock, found), 10.0f);
    field::Worker worker;
    worker.SetLevel(1);
    float damage = 0.0f;
    EXPECT_TRUE(BaseDamage(*config, worker, damage));
    EXPECT_EQ(damage, 1.0f);

    const auto modifiers =
        ReadContentDocument<DamageAndHealthModifierConfig>("1.0/main/DamageAndHealthModifierConfig.json");
    ASSERT_NE(modifiers, nullptr);
    // Exactly one override is expected. It must cover index 0, the first level, where its factor
    // of 0.8 turns a health of 10 into 8.
    ASSERT_EQ(modifiers->Conditions.size(), 1u);
    EXPECT_TRUE(modifiers->Conditions[0].IsLevelFit(0));
    EXPECT_FLOAT_EQ(modifiers->Conditions[0].GetHealthModifier(), 0.8f);
}

// In the event the mode's config answers first and the event's for what the mode's lacks: every kind
// the event's levels hold must get a health from one of the two.
TEST(DamageAndHealthContentTest, DesertDocumentsGiveEveryEventKindAHealth) {
    const auto mode =
        ReadContentDocument<DamageAndHealthConfig>("1.0/events/Desert/DamageAndHealthConfig.json");
    const auto event =
        ReadContentDocument<EventDamageAndHealthConfig>("1.0/events/Desert/EventDamageAndHealthConfig.json");
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(event, nullptr);
    // A hand-written list is needed because the event's kinds differ from the shared table: keys
    // and crowns are added, while crystals and the forged, silver and gold chests are left out.
    const std::vector<std::shared_ptr<field::FilledEntity>> kinds = {
        std::make_shared<field::Rock>(),
        std::make_shared<field::Shaft>(),
        std::make_shared<field::Gate>(),
        std::make_shared<field::Portal>(),
        std::make_shared<field::GemInRock>(),
        std::make_shared<field::ElixirInRock>(),
        std::make_shared<field::KeyInRock>(),
        std::make_shared<field::CrownInRock>(),
        std::make_shared<field::WoodenChestInRock>(),
        std::make_shared<field::IronChestInRock>()};
    for (const auto& entity : kinds) {
        // Level 2 does not require two entries in a list, since a shorter one answers with its
        // last element.
        entity->SetLevel(2);
        float health = 0.0f;
        // The order matters: the event config is asked only when the mode's config returns false,
        // and it then overwrites the 0 that the failed lookup may have left in health.
        const bool found = mode->TryGetHealth(entity->EntityType(), entity->Level(), health) ||
                           event->TryGetHealth(entity->EntityType(), entity->Level(), health);
        EXPECT_TRUE(found) << static_cast<int>(entity->EntityType());
        EXPECT_GT(health, 0.0f) << static_cast<int>(entity->EntityType());
    }
    field::KeyInRock key;
    key.SetLevel(1);
    bool found = false;
    // Read from the event config directly, so this pins its own first key health without the
    // mode's config taking part.
    EXPECT_EQ(Health(*event, key, found), 15.0f);
}

}  // namespace tobrins::config::damageandhealthconfigtest
