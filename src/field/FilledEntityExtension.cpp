/*
 * Turns damage per second into fill speed and fill time, using the health that the balance
 * provider gives for the entity.
 */
#include "field/FilledEntityExtension.h"

#include <typeinfo>

#include "platform/engine/Behaviour.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

float FilledEntityExtension::TransformDamageToFillPerSecond(
    const FilledEntity& entity, float damagePoints,
    const balance::IEntityHealthInfoProvider& healthInfoProvider) {
    // Starts at 0, so a lookup that leaves it untouched ends in the check below, which also
    // catches NaN.
    float health = 0.0f;
    healthInfoProvider.TryGetHealth(&entity, health);
    // A division by a missing health would fill the entity at once.
    if (!(health > 0.0f)) {
        platform::log::Logger::Error("Field> {} of level {} has no health ({}); it does not fill",
                                     platform::engine::TypeNameOf(typeid(entity)), entity.Level(), health);
        return 0.0f;
    }
    return damagePoints / health;
}

float FilledEntityExtension::CalculateDamageNeededForTotalFill(
    const FilledEntity& entity, float damagePoints,
    const balance::IEntityHealthInfoProvider& healthInfoProvider) {
    // With health 50, damage 10 and a fill of 0.5, the speed is 0.2 per second and the result 2.5
    // seconds.
    return (1.0f - entity.FillRatio()) /
           TransformDamageToFillPerSecond(entity, damagePoints, healthInfoProvider);
}

}  // namespace tobrins::field
