#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "adventure/AdventurePremiumPassConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::adventure {

// The premium passes offered per adventure zone, of the old map: zone number to its passes (a base
// and an extended one, say). In JSON it is the map itself.
class AdventurePremiumPassesConfig
    : public platform::json::OrderedMap<std::int32_t, std::vector<AdventurePremiumPassConfig>> {
public:
    using OrderedMap::OrderedMap;

    // The zone's passes; null when it has none.
    const std::vector<AdventurePremiumPassConfig>* Query(std::int32_t zoneId) const;
    // The first pass with the id, zones in map order; null when no zone has it.
    const AdventurePremiumPassConfig* Query(std::string_view premiumPassId) const;
};

}  // namespace tobrins::adventure
