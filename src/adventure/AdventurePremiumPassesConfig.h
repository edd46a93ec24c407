#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// The premium passes offered per adventure zone, of the old map.
// Its members belong to the adventure mode; the global configs only load and hand it out.
class AdventurePremiumPassesConfig {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventurePremiumPassesConfig>& type) {
        type.Name("AdventurePremiumPassesConfig");
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventurePremiumPassesConfig)
