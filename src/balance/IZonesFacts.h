#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "balance/IZoneIndexProvider.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::balance {

// The zones of the loaded level as the balance reads them: the topmost open zone's number (Index)
// and its level-wide bonuses, and which zone a row of the grid lies in. The field's zones service
// answers them; formulas read them as the variable "zone".
class IZonesFacts : public IZoneIndexProvider {
public:
    ~IZonesFacts() override = default;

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

    // The zone of an entity anchored on `row`: the number of authored gates on rows below it;
    // Index when the level records no authored gates.
    virtual std::int32_t ZoneIndexAtRow(std::int32_t row) const = 0;

    // Named as the service behind it, so that a formula's errors read as they always did.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<IZonesFacts>& type) {
        type.Name("ZonesService")
            .AllFormulaReadable()
            .Property("Index", [](const IZonesFacts& zones) { return zones.Index(); })
            .Property("ShaftBonus", [](const IZonesFacts& zones) { return zones.ShaftBonus(); })
            .Property("BuyWorkerDiscount", [](const IZonesFacts& zones) { return zones.BuyWorkerDiscount(); })
            .Property("FreeWorkerTimeBonus",
                      [](const IZonesFacts& zones) { return zones.FreeWorkerTimeBonus(); })
            .Property("WorkerLimitBonus", [](const IZonesFacts& zones) { return zones.WorkerLimitBonus(); })
            .Property("MysteryBarrelGoldBonus",
                      [](const IZonesFacts& zones) { return zones.MysteryBarrelGoldBonus(); })
            .Property("RockGoldBonus", [](const IZonesFacts& zones) { return zones.RockGoldBonus(); })
            .Property("ShaftSpeedBonus", [](const IZonesFacts& zones) { return zones.ShaftSpeedBonus(); })
            .Property("CriticalHitChanceBonus",
                      [](const IZonesFacts& zones) { return zones.CriticalHitChanceBonus(); })
            .Property("CriticalHitDamageBonus",
                      [](const IZonesFacts& zones) { return zones.CriticalHitDamageBonus(); });
    }

protected:
    IZonesFacts() = default;
    IZonesFacts(const IZonesFacts&) = default;
    IZonesFacts& operator=(const IZonesFacts&) = default;
};

}  // namespace tobrins::balance

TOBRINS_REFLECT_EXTERN(tobrins::balance::IZonesFacts)
