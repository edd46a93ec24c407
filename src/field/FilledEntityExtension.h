#pragma once

#include "balance/IEntityHealthInfoProvider.h"
#include "field/FilledEntity.h"

namespace tobrins::field {

struct FilledEntityExtension {
    // The fill per second that damagePoints per second give on the entity: damage over its health.
    // Without a positive health the entity does not fill (0), and the gap in the balance is logged.
    static float TransformDamageToFillPerSecond(const FilledEntity& entity, float damagePoints,
                                                const balance::IEntityHealthInfoProvider& healthInfoProvider);
    // The seconds damagePoints per second need to fill the entity from where it stands.
    static float CalculateDamageNeededForTotalFill(
        const FilledEntity& entity, float damagePoints,
        const balance::IEntityHealthInfoProvider& healthInfoProvider);
};

}  // namespace tobrins::field
