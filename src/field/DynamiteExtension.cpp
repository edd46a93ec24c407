/*
 * Values a dynamite as a number of seconds of work by a tobrin of the same level, so both share
 * the damage and health formulas.
 */
#include "field/DynamiteExtension.h"

#include "field/FilledEntityExtension.h"
#include "field/WorkerExtension.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

float DynamiteExtension::GetEntityAmountToFill(const Dynamite& dynamite, const FilledEntity& filledEntity,
                                               const balance::IEntityHealthInfoProvider& healthInfoProvider,
                                               const balance::IEntityDamageInfoProvider& damageInfoProvider,
                                               float workerDamageModifier,
                                               float dynamiteDamageModifierSeconds, float dynamiteCardBonus) {
    // A throwaway worker that never reaches the field; only its level is set for the damage
    // lookup.
    Worker sample;
    sample.SetLevel(dynamite.Level());
    const float damage =
        WorkerExtension::GetDamage(sample, filledEntity.Level(), workerDamageModifier, damageInfoProvider);
    const float fillPerSecond =
        FilledEntityExtension::TransformDamageToFillPerSecond(filledEntity, damage, healthInfoProvider);
    // With 2 per second, 30 seconds and a bonus of 0.2 this gives 72; without a bonus, 60. The
    // result is not capped at what the entity can still take.
    const float amountToFill = fillPerSecond * dynamiteDamageModifierSeconds * (1.0f + dynamiteCardBonus);
    platform::log::Logger::Log(
        "PRUVO2-3977 fillPerSecond:{} dynamiteDamageModifierSeconds:{} cardBonus:{} amountToFill:{}\n"
        "formula: amountToFill = fillPerSecond * dynamiteDamageModifierSeconds * (1.0f + cardBonus)",
        fillPerSecond, dynamiteDamageModifierSeconds, dynamiteCardBonus, amountToFill);
    return amountToFill;
}

}  // namespace tobrins::field
