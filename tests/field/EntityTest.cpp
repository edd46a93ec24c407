/*
 * Checks the field entities and the static helpers that compute with them, without a scene or
 * views. Tests drive entities through their setters and count the events the handlers hear, which
 * fixes when a setter announces, in what order, and what follows when a handler changes the entity
 * again. The damage, fill and dynamite tests share one small balance stub that answers by simple
 * arithmetic, so the expected numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "balance/IEntityDamageInfoProvider.h"
#include "balance/IEntityHealthInfoProvider.h"
#include "field/DraggableExtensions.h"
#include "field/DynamiteExtension.h"
#include "field/EntityClasses.h"
#include "field/FillEntityExtensions.h"
#include "field/FilledEntityExtension.h"
#include "field/WorkerExtension.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::field {
namespace {

// T must be default-constructible. The type name goes into the failure text because all kinds fail
// on this same line and would otherwise look alike.
template <typename T>
void ExpectKind(common::EntityType kind) {
    const T entity;
    EXPECT_EQ(entity.EntityType(), kind) << typeid(T).name();
}

TEST(EntityTest, EveryClassAnswersItsKind) {
    ExpectKind<Worker>(common::EntityType::Worker);
    ExpectKind<Dynamite>(common::EntityType::Dynamite);
    ExpectKind<Barrel>(common::EntityType::Barrel);
    ExpectKind<MysteryBarrel>(common::EntityType::MysteryBarrel);
    ExpectKind<Rock>(common::EntityType::Rock);
    ExpectKind<Portal>(common::EntityType::Portal);
    ExpectKind<Shaft>(common::EntityType::Shaft);
    ExpectKind<Gate>(common::EntityType::Gate);
    ExpectKind<ElixirInRock>(common::EntityType::ElixirInRock);
    ExpectKind<GemInRock>(common::EntityType::GemInRock);
    ExpectKind<KeyInRock>(common::EntityType::KeyInRock);
    ExpectKind<CrownInRock>(common::EntityType::CrownInRock);
    ExpectKind<WoodenChestInRock>(common::EntityType::WoodenChestInRock);
    ExpectKind<IronChestInRock>(common::EntityType::IronChestInRock);
    ExpectKind<ForgedChestInRock>(common::EntityType::ForgedChestInRock);
    ExpectKind<SilverChestInRock>(common::EntityType::SilverChestInRock);
    ExpectKind<GoldChestInRock>(common::EntityType::GoldChestInRock);
    ExpectKind<Coin>(common::EntityType::Coin);
    ExpectKind<Elixir>(common::EntityType::Elixir);
    ExpectKind<Gem>(common::EntityType::Gem);
    ExpectKind<Key>(common::EntityType::Key);
    ExpectKind<Crown>(common::EntityType::Crown);
    ExpectKind<Chest>(common::EntityType::Chest);
    ExpectKind<Cannon>(common::EntityType::Cannon);
    ExpectKind<Decoration>(common::EntityType::Decoration);
    ExpectKind<Cone>(common::EntityType::Cone);
    ExpectKind<CrystalInRock>(common::EntityType::CrystalInRock);
    ExpectKind<Crystal>(common::EntityType::Crystal);
    ExpectKind<Wizard>(common::EntityType::Wizard);
    // Pins the enumerator's number: an entry inserted or removed so that it shifts fails here,
    // while the checks above compare by name and would still pass.
    EXPECT_EQ(static_cast<int>(common::EntityType::AdventureTimePotionTwelveHour), 50);

    EXPECT_EQ(WoodenChestInRock().VisualType(), common::ChestVisualType::Wooden);
    EXPECT_EQ(IronChestInRock().VisualType(), common::ChestVisualType::Iron);
    EXPECT_EQ(ForgedChestInRock().VisualType(), common::ChestVisualType::Forged);
    EXPECT_EQ(SilverChestInRock().VisualType(), common::ChestVisualType::Silver);
    EXPECT_EQ(GoldChestInRock().VisualType(), common::ChestVisualType::Golden);
}

TEST(EntityTest, ANewEntityStartsEmpty) {
    const Rock rock;
    EXPECT_EQ(rock.Level(), 0);
    EXPECT_EQ(rock.FillRatio(), 0.0f);
    // Ended means not running, so an entity whose count was never started answers true as well.
    EXPECT_TRUE(rock.IsCountingEnded());
    EXPECT_GE(rock.Id(), 0);
    EXPECT_TRUE(Wizard().BoostedWorkers().empty());
}

TEST(EntityTest, SettersThatAlwaysAnnounceAndThoseThatAnnounceChanges) {
    Worker tobrin;
    int levels = 0;
    int mining = 0;
    int boosts = 0;
    int moves = 0;
    tobrin.LevelChanged().Add([&](ILevelEntity&) { ++levels; });
    tobrin.IsMiningChanged().Add([&](Worker&) { ++mining; });
    tobrin.IsBoostedByWizardChanged().Add([&](Worker&) { ++boosts; });
    tobrin.WorldPositionChanged().Add([&](IEntity&) { ++moves; });
    // The level is 0 already, yet both calls are announced, so levels ends at 2. For mining, false
    // repeats the initial state and the second true repeats the first, so just one call counts.
    tobrin.SetLevel(0);
    tobrin.SetLevel(0);
    tobrin.SetIsMining(false);
    tobrin.SetIsMining(true);
    tobrin.SetIsMining(true);
    tobrin.SetIsBoostedByWizard(true);
    tobrin.SetIsBoostedByWizard(true);
    tobrin.SetWorldPosition({});
    tobrin.SetWorldPosition({});
    EXPECT_EQ(levels, 2);
    EXPECT_EQ(mining, 1);
    EXPECT_EQ(boosts, 1);
    EXPECT_EQ(moves, 2);
}

TEST(EntityTest, TheFilledEventFollowsCrossingsOfOneInBothDirections) {
    // A crossing compares both ends with 1, and exactly 1 counts as filled: 1.0 to 0.9 leaves the
    // filled state, 0.9 to 1.0 enters it, and 1.2 to 1.5 stays inside it. The fill event comes
    // before the filled event.
    const struct {
        float from;
        float to;
        std::vector<std::string> events;
    } cases[] = {
        {0.5f, 1.2f, {"fill", "filled"}}, {1.2f, 1.5f, {"fill"}},           {1.0f, 0.9f, {"fill", "filled"}},
        {0.2f, 0.3f, {"fill"}},           {0.9f, 1.0f, {"fill", "filled"}},
    };
    for (const auto& test : cases) {
        Rock rock;
        rock.SetFillRatio(test.from);
        std::vector<std::string> events;
        rock.FillRatioChanged().Add([&](FilledEntity&) { events.push_back("fill"); });
        rock.IsFilledChanged().Add([&](FilledEntity&) { events.push_back("filled"); });
        rock.SetFillRatio(test.to);
        EXPECT_EQ(events, test.events) << test.from << " -> " << test.to;
        EXPECT_EQ(rock.FillRatio(), test.to);
    }
}

TEST(EntityTest, TheFilledEventSeesWhatAFillHandlerLeft) {
    Gate gate;
    int filled = 0;
    gate.FillRatioChanged().Add([](FilledEntity& entity) {
        // Setting the ratio here calls this handler again; the nested call sees 0.99, fails the
        // condition and so ends the recursion.
        if (entity.FillRatio() >= 1.0f) {
            entity.SetFillRatio(0.99f);
        }
    });
    gate.IsFilledChanged().Add([&](FilledEntity&) { ++filled; });
    gate.SetFillRatio(1.0f);
    EXPECT_FALSE(gate.IsFilled());
    // The handler's own step back below 1 is announced; the outer step, which ends below 1 too, is not.
    EXPECT_EQ(filled, 1);
}

TEST(EntityTest, TheWorkingTimeCountsOnlyRunningStretches) {
    Shaft shaft;
    shaft.EndCountingWorkingDuration(50);
    EXPECT_EQ(shaft.WorkingSeconds(), 0);
    shaft.StartCountingWorkingDuration(100);
    // A start while counting is ignored. If it replaced the timestamp, the end at 160 would add 30
    // instead of 60. The end at 500 likewise finds nothing running and adds nothing.
    shaft.StartCountingWorkingDuration(130);
    EXPECT_EQ(shaft.WorkStartTimestamp(), 100);
    shaft.EndCountingWorkingDuration(160);
    shaft.EndCountingWorkingDuration(500);
    EXPECT_EQ(shaft.WorkingSeconds(), 60);
    EXPECT_TRUE(shaft.IsCountingEnded());
    shaft.StartCountingWorkingDuration(1000);
    shaft.EndCountingWorkingDuration(1010);
    EXPECT_EQ(shaft.WorkingSeconds(), 70);
}

TEST(EntityTest, OnlyTwoDifferentEntitiesOfOneLevelMerge) {
    Worker first;
    Worker second;
    Dynamite dynamite;
    first.SetLevel(2);
    second.SetLevel(2);
    dynamite.SetLevel(2);
    // An entity has the same level as itself, so identity is what refuses this pair. A worker and
    // a dynamite of level 2 do pass: differing kinds do not stand in the way.
    EXPECT_FALSE(DraggableExtensions::CanMerge(first, first));
    EXPECT_TRUE(DraggableExtensions::CanMerge(first, second));
    EXPECT_TRUE(DraggableExtensions::CanMerge(first, dynamite));
    second.SetLevel(3);
    EXPECT_FALSE(DraggableExtensions::CanMerge(first, second));
    Rock rock;
    rock.SetFillRatio(0.25f);
    EXPECT_FLOAT_EQ(FillEntityExtensions::GetInverseFillRatio(rock), 0.75f);
}

// Damage by level from a table, health by kind; records what it was asked.
class Balance : public balance::IEntityDamageInfoProvider, public balance::IEntityHealthInfoProvider {
public:
    bool TryGetDamage(common::EntityType, std::int32_t level, const balance::IWorkerFacts* worker,
                      float& damage) const override {
        askedLevel = level;
        askedBoosted = worker->IsBoostedByWizard();
        damage = 10.0f * static_cast<float>(level);
        return true;
    }
    bool TryGetHealth(const balance::IFilledEntityFacts* entity, float& health) const override {
        // Chosen by the object's real class: a Rock gets rockHealth, anything else gets 0 and a
        // false return, which is how a test obtains an entity without health.
        health = dynamic_cast<const Rock*>(entity) != nullptr ? rockHealth : 0.0f;
        return health > 0.0f;
    }

    float rockHealth = 60.0f;
    mutable std::int32_t askedLevel = -1;
    mutable bool askedBoosted = false;
};

TEST(EntityTest, DamageScalesByTheLevelsBetweenTobrinAndEntity) {
    const Balance balance;
    const struct {
        std::int32_t workerLevel;
        // The factor is 1.5 to the power of worker level minus entity level: 5 against 3 gives
        // 2.25, so 30 becomes 67.5, and 1 against 3 gives 1 / 2.25. The table is asked for the
        // entity's level, 3, not the worker's.
        float factor;
    } cases[] = {{5, 2.25f}, {1, 1.0f / 2.25f}, {3, 1.0f}};
    for (const auto& test : cases) {
        Worker tobrin;
        tobrin.SetLevel(test.workerLevel);
        tobrin.SetIsBoostedByWizard(true);
        EXPECT_FLOAT_EQ(WorkerExtension::GetDamage(tobrin, 3, 1.5f, balance), 30.0f * test.factor)
            << test.workerLevel;
        EXPECT_EQ(balance.askedLevel, 3);
        EXPECT_TRUE(balance.askedBoosted);
    }
}

TEST(EntityTest, FillRatesComeFromHealthAndNeverFromAMissingOne) {
    const Balance balance;
    Rock rock;
    rock.SetFillRatio(0.5f);
    EXPECT_FLOAT_EQ(FilledEntityExtension::TransformDamageToFillPerSecond(rock, 30.0f, balance), 0.5f);
    // Half of the 60 health is still to fill, and damage 30 covers those 30 in 1, so the result
    // counts portions of the given damage and depends on the current ratio.
    EXPECT_FLOAT_EQ(FilledEntityExtension::CalculateDamageNeededForTotalFill(rock, 30.0f, balance), 1.0f);

    // A kind the balance has no health for would otherwise fill at once.
    platform::log::ScopedLogCapture capture;
    const Gate gate;
    EXPECT_EQ(FilledEntityExtension::TransformDamageToFillPerSecond(gate, 30.0f, balance), 0.0f);
    EXPECT_TRUE(capture.Contains("Field>", platform::log::LogLevel::Error));
}

TEST(EntityTest, DynamiteFillsWhatATobrinOfItsLevelFillsInItsSeconds) {
    Balance balance;
    Dynamite dynamite;
    dynamite.SetLevel(4);
    Rock rock;
    rock.SetLevel(2);
    platform::log::ScopedLogCapture capture;
    // Damage 20 at the rock's level, doubled for each of two levels more: 80 per second on health 60.
    const float amount =
        DynamiteExtension::GetEntityAmountToFill(dynamite, rock, balance, balance, 2.0f, 3.0f, 0.5f);
    // 80 / 60 per second over 3 seconds is 4, and the last argument, 0.5, adds half again, giving
    // 6. The amount is not cut off at 1.
    EXPECT_FLOAT_EQ(amount, 80.0f / 60.0f * 3.0f * 1.5f);
    EXPECT_TRUE(capture.Contains("PRUVO2-3977"));
}

}  // namespace
}  // namespace tobrins::field
