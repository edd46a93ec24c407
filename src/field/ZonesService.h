#pragma once

#include <cstdint>

#include "balance/IZoneIndexProvider.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field {

class Entity;

// The zones of the loaded level between its gates, and the level-wide bonuses of the topmost open
// zone. Its Index (the topmost open zone's number) is what formulas read as "entity.ZoneIndex"
// while no entity's zone overrides it; the service itself is the formula variable "zone".
//
// Declared here with what the formula engine and its users read; the service's zone building and
// gate handling come with the field's level lifecycle.
class ZonesService : public balance::IZoneIndexProvider {
public:
    ~ZonesService() override = default;

    // The topmost open zone's shaft bonus, raised by the shaft-gate card per zone number.
    virtual float ShaftBonus() const = 0;
    // The rounded-up tobrin price divisor of the topmost open zone, at least 1.
    virtual platform::numeric::BigInteger BuyWorkerDiscount() const = 0;
    virtual std::int32_t FreeWorkerTimeBonus() const = 0;
    virtual std::int32_t WorkerLimitBonus() const = 0;
    virtual float MysteryBarrelGoldBonus() const = 0;
    virtual float RockGoldBonus() const = 0;
    virtual float ShaftSpeedBonus() const = 0;
    virtual float CriticalHitChanceBonus() const = 0;
    virtual float CriticalHitDamageBonus() const = 0;

    // The number of authored gates on rows below the entity's anchor row; Index when the level
    // records no authored gates.
    virtual std::int32_t GetEntityZoneIndex(const Entity& entity) const = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ZonesService>& type) {
        type.Name("ZonesService")
            .AllFormulaReadable()
            .Property("Index", [](const ZonesService& zones) { return zones.Index(); })
            .Property("ShaftBonus", [](const ZonesService& zones) { return zones.ShaftBonus(); })
            .Property("BuyWorkerDiscount",
                      [](const ZonesService& zones) { return zones.BuyWorkerDiscount(); })
            .Property("FreeWorkerTimeBonus",
                      [](const ZonesService& zones) { return zones.FreeWorkerTimeBonus(); })
            .Property("WorkerLimitBonus", [](const ZonesService& zones) { return zones.WorkerLimitBonus(); })
            .Property("MysteryBarrelGoldBonus",
                      [](const ZonesService& zones) { return zones.MysteryBarrelGoldBonus(); })
            .Property("RockGoldBonus", [](const ZonesService& zones) { return zones.RockGoldBonus(); })
            .Property("ShaftSpeedBonus", [](const ZonesService& zones) { return zones.ShaftSpeedBonus(); })
            .Property("CriticalHitChanceBonus",
                      [](const ZonesService& zones) { return zones.CriticalHitChanceBonus(); })
            .Property("CriticalHitDamageBonus",
                      [](const ZonesService& zones) { return zones.CriticalHitDamageBonus(); });
    }

protected:
    ZonesService() = default;
};

}  // namespace tobrins::field
