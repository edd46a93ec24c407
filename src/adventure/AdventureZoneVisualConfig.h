#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "common/AdventureVisualTypes.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// The look and unlock rule of one adventure zone.
struct AdventureZoneVisualConfig {
    std::int32_t ZoneNumber = 0;
    common::AdventureVisualTypes VisualType = common::AdventureVisualTypes::Maya;
    // The locale key of the zone's title.
    std::string LocalizationKey;
    // Cells excavated on the whole map, all zones together, before the zone opens.
    std::int32_t ObstaclesCountRequirement = 0;

    friend bool operator==(const AdventureZoneVisualConfig&, const AdventureZoneVisualConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureZoneVisualConfig>& type) {
        type.Name("AdventureZoneVisualConfig")
            .Field("ZoneNumber", &AdventureZoneVisualConfig::ZoneNumber, "zone")
            .Field("VisualType", &AdventureZoneVisualConfig::VisualType, "visual")
            .Field("LocalizationKey", &AdventureZoneVisualConfig::LocalizationKey, "localizationKey")
            .Field("ObstaclesCountRequirement", &AdventureZoneVisualConfig::ObstaclesCountRequirement,
                   "obstaclesCountRequirement");
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureZoneVisualConfig)
