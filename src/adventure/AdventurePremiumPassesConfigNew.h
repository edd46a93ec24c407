#pragma once

#include "platform/reflect/ExternType.h"

#include "adventure/AdventurePremiumPassesConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// The premium passes per adventure zone, of the new map.
// Its members belong to the adventure mode; the global configs only load and hand it out.
class AdventurePremiumPassesConfigNew : public AdventurePremiumPassesConfig {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventurePremiumPassesConfigNew>& type) {
        type.Name("AdventurePremiumPassesConfigNew").Base<AdventurePremiumPassesConfig>();
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventurePremiumPassesConfigNew)
