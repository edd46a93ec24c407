#pragma once

#include "balance/IEntityDamageInfoProvider.h"
#include "balance/IEntityHealthInfoProvider.h"
#include "field/Dynamite.h"
#include "field/FilledEntity.h"

namespace tobrins::field {

struct DynamiteExtension {
    // The fill one dynamite adds to the entity: what a tobrin of the dynamite's level fills in
    // dynamiteDamageModifierSeconds, raised by the dynamite card's bonus (dynamiteCardBonus, the
    // card's parameter: 0.2 for a fifth more).
    static float GetEntityAmountToFill(const Dynamite& dynamite, const FilledEntity& filledEntity,
                                       const balance::IEntityHealthInfoProvider& healthInfoProvider,
                                       const balance::IEntityDamageInfoProvider& damageInfoProvider,
                                       float workerDamageModifier, float dynamiteDamageModifierSeconds,
                                       float dynamiteCardBonus);
};

}  // namespace tobrins::field
