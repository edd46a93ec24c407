#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// The rewards hidden in the cells of each adventure zone, of the old map.
// Its members belong to the adventure mode; the global configs only load and hand it out.
class AdventureRewardsConfig {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureRewardsConfig>& type) {
        type.Name("AdventureRewardsConfig");
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureRewardsConfig)
