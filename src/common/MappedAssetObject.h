#pragma once

#include <map>

#include "common/AbstractMappedAssetObject.h"
#include "platform/assets/AssetReference.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// An index from a key (a config type, as std::type_index) to a reference of T. The references in
// the map are the authored fields themselves (references share their state when copied).
template <typename U, typename T>
class MappedAssetObject : public AbstractMappedAssetObject {
public:
    std::map<U, platform::assets::AssetReference<T>> Map;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MappedAssetObject>& type) {
        type.Name("MappedAssetObject").template Base<AbstractMappedAssetObject>();
    }
};

}  // namespace tobrins::common
