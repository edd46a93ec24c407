/*
 * Finds premium passes by zone number or by pass id in a map from zones to pass lists.
 */
#include "adventure/AdventurePremiumPassesConfig.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::adventure {

const std::vector<AdventurePremiumPassConfig>* AdventurePremiumPassesConfig::Query(
    std::int32_t zoneId) const {
    const auto found = find(zoneId);
    // An empty list counts as no passes, so a non-null result holds at least one.
    return found == end() || found->second.empty() ? nullptr : &found->second;
}

// Searches zone by zone and returns the first match, as a pointer into this config.
const AdventurePremiumPassConfig* AdventurePremiumPassesConfig::Query(std::string_view premiumPassId) const {
    for (const auto& [zone, passes] : *this) {
        for (const AdventurePremiumPassConfig& pass : passes) {
            if (pass.Id == premiumPassId) {
                return &pass;
            }
        }
    }
    return nullptr;
}

}  // namespace tobrins::adventure

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::adventure::AdventurePremiumPassConfig)
