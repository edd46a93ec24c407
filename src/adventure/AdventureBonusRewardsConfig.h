#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// The bonus rewards of the adventure map by number of compasses collected.
// Its members belong to the adventure mode; the global configs only load and hand it out.
class AdventureBonusRewardsConfig {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureBonusRewardsConfig>& type) {
        type.Name("AdventureBonusRewardsConfig");
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureBonusRewardsConfig)
