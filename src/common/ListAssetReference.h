#pragma once

#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// An ordered list of references; in a document, {"Map": [asset keys]}.
template <typename T>
struct ListAssetReference {
    std::vector<platform::assets::AssetReference<T>> Map;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ListAssetReference>& type) {
        type.Name("ListAssetReference").Field("Map", &ListAssetReference::Map);
    }
};

}  // namespace tobrins::common
