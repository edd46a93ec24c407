#pragma once

#include <cstdint>

#include "balance/IEntityDamageInfoProvider.h"
#include "field/Worker.h"

namespace tobrins::field {

struct WorkerExtension {
    // Damage per second of the tobrin on an entity of the given level: the provider's damage of a
    // tobrin of the entity's level, times damageModifier per level the tobrin stands above it (or
    // divided by it per level below).
    static float GetDamage(const Worker& worker, std::int32_t filledEntityLevel, float damageModifier,
                           const balance::IEntityDamageInfoProvider& damageInfoProvider);
};

}  // namespace tobrins::field
