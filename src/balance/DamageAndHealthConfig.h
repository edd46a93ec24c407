/*
 * Holds per-level tables of damage and health and answers lookups by entity kind and level.
 * TryGetHealth picks its table through HealthOf and TryGetBaseDamage through its own switch; both
 * then read it with TryGetAtLevel, which turns the level into a clamped index. Describe registers
 * the same lists by name for the reflection layer. Nothing is cached, so a lookup reflects what
 * the lists hold at that moment.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <vector>

#include "common/ArrayExtensions.h"
#include "common/EntityType.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::balance {

// The damage of tobrins and dynamite and the health of everything they fill, per entity level:
// element 0 is level 1, and levels beyond either end read the nearest element. Looked up by the
// entity's kind and level; the balance turns them into the damage and health of field entities.
class DamageAndHealthConfig {
public:
    // The two damage lists are read by TryGetBaseDamage only; a dynamite or a tobrin has no entry
    // in HealthOf.
    std::vector<float> DynamiteDamage;
    std::vector<float> WorkerDamage;
    // The health lists may differ in length, since each lookup clamps to the size of its own list.
    std::vector<float> ShaftHealth;
    std::vector<float> GateHealth;
    std::vector<float> PortalHealth;
    std::vector<float> RockHealth;
    std::vector<float> GemInRockHealth;
    std::vector<float> ElixirInRockHealth;
    std::vector<float> CrystalInRockHealth;
    std::vector<float> WoodenChestInRockHealth;
    std::vector<float> IronChestInRockHealth;
    std::vector<float> ForgedChestInRockHealth;
    std::vector<float> SilverChestInRockHealth;
    std::vector<float> GoldChestInRockHealth;

    // False, with 0, for a kind without health here or an empty list.
    bool TryGetHealth(common::EntityType kind, std::int32_t level, float& health) const {
        // Cleared first because TryGetAtLevel leaves the output untouched when the list is empty.
        health = 0.0f;
        return TryGetAtLevel(HealthOf(kind), level, health);
    }

    // The damage a tobrin or a dynamite does before any bonus; false, with 0, for any other kind.
    bool TryGetBaseDamage(common::EntityType kind, std::int32_t level, float& damage) const {
        // Covers both ways to fail: a kind without damage and an empty list.
        damage = 0.0f;
        switch (kind) {
            case common::EntityType::Worker:
                return TryGetAtLevel(WorkerDamage, level, damage);
            case common::EntityType::Dynamite:
                return TryGetAtLevel(DynamiteDamage, level, damage);
            default:
                return false;
        }
    }

    // Being a template, the body is compiled only where it is instantiated.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DamageAndHealthConfig>& type) {
        using C = DamageAndHealthConfig;
        // A new health list needs an entry here and a case in HealthOf; without that case
        // TryGetHealth cannot reach it.
        type.Name("DamageAndHealthConfig")
            .Field("DynamiteDamage", &C::DynamiteDamage, "dynamiteDamage")
            .Field("WorkerDamage", &C::WorkerDamage, "workerDamage")
            .Field("ShaftHealth", &C::ShaftHealth, "shaftHealth")
            .Field("GateHealth", &C::GateHealth, "gateHealth")
            .Field("PortalHealth", &C::PortalHealth, "portalHealth")
            .Field("RockHealth", &C::RockHealth, "rockHealth")
            .Field("GemInRockHealth", &C::GemInRockHealth, "gemInRockHealth")
            .Field("ElixirInRockHealth", &C::ElixirInRockHealth, "elixirInRockHealth")
            .Field("CrystalInRockHealth", &C::CrystalInRockHealth, "crystalInRockHealth")
            .Field("WoodenChestInRockHealth", &C::WoodenChestInRockHealth, "woodenChestInRockHealth")
            .Field("IronChestInRockHealth", &C::IronChestInRockHealth, "ironChestInRockHealth")
            .Field("ForgedChestInRockHealth", &C::ForgedChestInRockHealth, "forgedChestInRockHealth")
            .Field("SilverChestInRockHealth", &C::SilverChestInRockHealth, "silverChestInRockHealth")
            .Field("GoldChestInRockHealth", &C::GoldChestInRockHealth, "goldChestInRockHealth");
    }

private:
    // Returns a reference to the member list, so a lookup copies no table; it is valid only as
    // long as this config and must not be kept across a change of the lists.
    const std::vector<float>& HealthOf(common::EntityType kind) const {
        // Static, so that the reference returned for an unknown kind outlives the call. Being
        // empty, it makes TryGetAtLevel answer false, and such kinds need no check of their own.
        static const std::vector<float> none;
        switch (kind) {
            case common::EntityType::Rock:
                return RockHealth;
            case common::EntityType::Shaft:
                return ShaftHealth;
            case common::EntityType::Gate:
                return GateHealth;
            case common::EntityType::Portal:
                return PortalHealth;
            case common::EntityType::GemInRock:
                return GemInRockHealth;
            case common::EntityType::ElixirInRock:
                return ElixirInRockHealth;
            case common::EntityType::WoodenChestInRock:
                return WoodenChestInRockHealth;
            case common::EntityType::ForgedChestInRock:
                return ForgedChestInRockHealth;
            case common::EntityType::IronChestInRock:
                return IronChestInRockHealth;
            case common::EntityType::SilverChestInRock:
                return SilverChestInRockHealth;
            case common::EntityType::GoldChestInRock:
                return GoldChestInRockHealth;
            case common::EntityType::CrystalInRock:
                return CrystalInRockHealth;
            default:
                return none;
        }
    }

    // For the values 10, 20, 30, level 1 reads 10, level 3 reads 30, level 7 also reads 30, and
    // level 0 becomes index -1 and reads 10.
    static bool TryGetAtLevel(const std::vector<float>& values, std::int32_t level, float& value) {
        // An empty list has no nearest element to clamp to, so it has to be turned away before the
        // read.
        if (values.empty()) {
            return false;
        }
        // Widened to 64 bits before the subtraction, so even the lowest int32 level cannot
        // overflow.
        value = common::ArrayExtensions::GetValueClamped(values, std::int64_t{level} - 1);
        return true;
    }
};

}  // namespace tobrins::balance

TOBRINS_REFLECT_EXTERN(tobrins::balance::DamageAndHealthConfig)
