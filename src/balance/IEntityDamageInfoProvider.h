#pragma once

#include <cstdint>

#include "common/EntityType.h"

namespace tobrins::balance {

class IWorkerFacts;

// The damage per second an entity with a level (a tobrin, a dynamite) does, with the wizard's boost
// and the expected critical hits applied. The field asks with the entity's kind and level, and for
// a tobrin with its facts.
class IEntityDamageInfoProvider {
public:
    virtual ~IEntityDamageInfoProvider() = default;

    // False, with damage 0, for a kind the balance has no damage for. worker: the tobrin's facts
    // (the wizard's boost reads them), none for anything else.
    virtual bool TryGetDamage(common::EntityType kind, std::int32_t level, const IWorkerFacts* worker,
                              float& damage) const = 0;

protected:
    IEntityDamageInfoProvider() = default;
    IEntityDamageInfoProvider(const IEntityDamageInfoProvider&) = default;
    IEntityDamageInfoProvider& operator=(const IEntityDamageInfoProvider&) = default;
};

}  // namespace tobrins::balance
