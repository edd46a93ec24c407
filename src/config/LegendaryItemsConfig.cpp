/*
 * Finds a legendary item by type and answers a miss with a logged error and an empty config, so
 * callers always get a usable reference.
 */
#include "config/LegendaryItemsConfig.h"

#include "config/EnumName.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

const LegendaryItemConfig& LegendaryItemsConfig::GetSafe(common::LegendaryItemType type) const {
    auto found = find(type);
    if (found != end()) {
        return found->second;
    }
    platform::log::FeatureLog("Items").Error("Legendary item config not found. {}", EnumName::Of(type));
    // Static, because the reference outlives the call; all misses share this one object.
    static const LegendaryItemConfig empty;
    return empty;
}

}  // namespace tobrins::config
