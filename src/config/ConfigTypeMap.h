#pragma once

#include <map>
#include <typeindex>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TextAsset.h"

namespace tobrins::config {

// Look-ups in a provider's index from config type to text asset.
class ConfigTypeMap {
public:
    using TextReference = platform::assets::AssetReference<platform::assets::TextAsset>;
    using Map = std::map<std::type_index, TextReference>;

    // The reference of the config type; with an error log naming the type and the types the map
    // has, a reference without key when the map is missing or lacks the type.
    static TextReference GetValueOrDefaultWithLog(const Map* map, std::type_index type);
};

}  // namespace tobrins::config
