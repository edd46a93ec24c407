/*
 * Holds one zone's bonuses and chest id as a plain value that starts at zeros, and pairs each
 * field with a lower-camel name for the reflection layer.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field {

// The bonuses that a zone gives once it is opened, and the chest it pays.
struct ZoneInfo {
    // A base value: ZonesService multiplies it by the card multiplier raised to the zone number,
    // so 0 stays 0.
    float ShaftBonus = 0.0F;
    // Used as a divisor: ZonesService raises it to at least 1 and then rounds it up, so 0 reads as
    // 1 and 2.3 as 3.
    float BuyWorkerDiscount = 0.0F;
    std::int32_t FreeWorkerTimeBonus = 0;
    std::int32_t WorkerLimitBonus = 0;
    float MysteryBarrelGoldBonus = 0.0F;
    float RockGoldBonus = 0.0F;
    float ShaftSpeedBonus = 0.0F;
    float CriticalHitChanceBonus = 0.0F;
    float CriticalHitDamageBonus = 0.0F;
    std::string ChestId;

    friend bool operator==(const ZoneInfo&, const ZoneInfo&) = default;

    // Being a template, the body is compiled only where it is used. A new field needs its own
    // entry here to be described.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ZoneInfo>& type) {
        type.Name("ZoneInfo")
            .Field("ShaftBonus", &ZoneInfo::ShaftBonus, "shaftBonus")
            .Field("BuyWorkerDiscount", &ZoneInfo::BuyWorkerDiscount, "buyWorkerDiscount")
            .Field("FreeWorkerTimeBonus", &ZoneInfo::FreeWorkerTimeBonus, "freeWorkerTimeBonus")
            .Field("WorkerLimitBonus", &ZoneInfo::WorkerLimitBonus, "workerLimitBonus")
            .Field("MysteryBarrelGoldBonus", &ZoneInfo::MysteryBarrelGoldBonus, "mysteryBarrelGoldBonus")
            .Field("RockGoldBonus", &ZoneInfo::RockGoldBonus, "rockGoldBonus")
            .Field("ShaftSpeedBonus", &ZoneInfo::ShaftSpeedBonus, "shaftSpeedBonus")
            .Field("CriticalHitChanceBonus", &ZoneInfo::CriticalHitChanceBonus, "criticalHitChanceBonus")
            .Field("CriticalHitDamageBonus", &ZoneInfo::CriticalHitDamageBonus, "criticalHitDamageBonus")
            .Field("ChestId", &ZoneInfo::ChestId, "chestId");
    }
};

}  // namespace tobrins::field

TOBRINS_REFLECT_EXTERN(tobrins::field::ZoneInfo)
