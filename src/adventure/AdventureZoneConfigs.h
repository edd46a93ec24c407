#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// The looks and unlock rules of the adventure zones, of the old map.
// Its members belong to the adventure mode; the global configs only load and hand it out.
class AdventureZoneConfigs {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureZoneConfigs>& type) {
        type.Name("AdventureZoneConfigs");
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureZoneConfigs)
