#include "adventure/AdventureZoneConfigs.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::adventure {

const AdventureZoneVisualConfig* AdventureZoneConfigs::Query(std::int32_t region) const {
    const auto found = find(region);
    return found == end() ? nullptr : &found->second;
}

const AdventureZoneVisualConfig* AdventureZoneConfigs::Query(common::AdventureVisualTypes visualType) const {
    for (const auto& [zone, config] : *this) {
        if (config.VisualType == visualType) {
            return &config;
        }
    }
    return nullptr;
}

}  // namespace tobrins::adventure

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::adventure::AdventureZoneVisualConfig)
