/*
 * Looks up a rare item by type and always answers with a usable reference, falling back to a
 * shared empty config.
 */
#include "config/RareItemsConfig.h"

#include "config/EnumName.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

const RareItemConfig& RareItemsConfig::GetSafe(common::RareItemType type) const {
    auto found = find(type);
    if (found != end()) {
        return found->second;
    }
    platform::log::FeatureLog("Items").Error("Rare item config not found. {}", EnumName::Of(type));
    // Static, so the returned reference stays valid after the call.
    static const RareItemConfig empty;
    return empty;
}

}  // namespace tobrins::config
