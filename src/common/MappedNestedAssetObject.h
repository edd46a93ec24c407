#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "common/AbstractMappedAssetObject.h"
#include "common/IAssetReferenceProvider.h"
#include "common/TypeNames.h"
#include "platform/log/Logger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// An index from a config type to a provider that answers the reference for two more keys (the
// AB-test group and a config id), with the name under which AB tests list each config type.
template <typename TKey1, typename TKey2, typename TValue>
class MappedNestedAssetObject : public AbstractMappedAssetObject {
public:
    using Provider = IAssetReferenceProvider<TKey1, TKey2, TValue>;

    // The providers are fields of this object.
    std::map<std::type_index, const Provider*> Map;
    std::map<std::type_index, std::string> NameMapping;

    // Each provider of the map with the name of its config type. A type without a name is logged
    // and left out.
    std::map<const Provider*, std::string> GetConfigNameMapping() {
        PopulateMap();
        std::map<const Provider*, std::string> names;
        for (const auto& [type, provider] : Map) {
            const auto name = NameMapping.find(type);
            if (name == NameMapping.end()) {
                platform::log::Logger::Error("{}> Has no name for config with type: {} in NameMapping",
                                             TypeNames::ShortName(typeid(*this)), TypeNames::ShortName(type));
                continue;
            }
            names.emplace(provider, name->second);
        }
        return names;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MappedNestedAssetObject>& type) {
        type.Name("MappedNestedAssetObject").template Base<AbstractMappedAssetObject>();
    }
};

}  // namespace tobrins::common
