#pragma once

#include "platform/reflect/ExternType.h"

#include "adventure/AdventureRewardsConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// The rewards of each adventure zone, of the new map.
// Its members belong to the adventure mode; the global configs only load and hand it out.
class AdventureRewardsConfigNew : public AdventureRewardsConfig {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureRewardsConfigNew>& type) {
        type.Name("AdventureRewardsConfigNew").Base<AdventureRewardsConfig>();
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureRewardsConfigNew)
