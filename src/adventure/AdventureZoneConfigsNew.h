#pragma once

#include "platform/reflect/ExternType.h"

#include "adventure/AdventureZoneConfigs.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// The adventure zones of the new map.
// Its members belong to the adventure mode; the global configs only load and hand it out.
class AdventureZoneConfigsNew : public AdventureZoneConfigs {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureZoneConfigsNew>& type) {
        type.Name("AdventureZoneConfigsNew").Base<AdventureZoneConfigs>();
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureZoneConfigsNew)
