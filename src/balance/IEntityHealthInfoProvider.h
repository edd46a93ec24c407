#pragma once

#include "balance/IFilledEntityFacts.h"

namespace tobrins::balance {

// The health of a filled entity of its kind and level: the damage that fills it.
class IEntityHealthInfoProvider {
public:
    virtual ~IEntityHealthInfoProvider() = default;

    // False, with health 0, for no entity or a kind the balance has no health for.
    virtual bool TryGetHealth(const IFilledEntityFacts* entity, float& health) const = 0;

protected:
    IEntityHealthInfoProvider() = default;
    IEntityHealthInfoProvider(const IEntityHealthInfoProvider&) = default;
    IEntityHealthInfoProvider& operator=(const IEntityHealthInfoProvider&) = default;
};

}  // namespace tobrins::balance
