/*
 * Looks a type up in a map that may be absent and turns either kind of miss into an error log plus
 * a keyless reference, which ConfigUtility::CreateConfig reads as "no config".
 */
#include "config/ConfigTypeMap.h"

#include <string>
#include <vector>

#include "common/IEnumerableExtensions.h"
#include "common/TypeNames.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

ConfigTypeMap::TextReference ConfigTypeMap::GetValueOrDefaultWithLog(const Map* map, std::type_index type) {
    using platform::log::Logger;
    const std::string typeName = common::TypeNames::ShortName(type);
    if (map == nullptr) {
        Logger::Error("Dictionary cannot be null. Key \"{}\".", typeName);
        return {};
    }
    const auto found = map->find(type);
    if (found != map->end()) {
        return found->second;
    }
    // The name list is built only on a miss. It follows the std::type_index order, which is not
    // alphabetical and may differ between builds.
    std::vector<std::string> keys;
    keys.reserve(map->size());
    for (const auto& entry : *map) {
        keys.push_back(common::TypeNames::ShortName(entry.first));
    }
    Logger::Error("Key \"{}\" not found in the dictionary. Available keys: {}", typeName,
                  common::IEnumerableExtensions::JoinWithComma(keys));
    return {};
}

}  // namespace tobrins::config
