#pragma once

#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// An ordered list of references; in a document, {"List": [asset keys]}.
template <typename T>
struct AssetReferenceArray {
    std::vector<platform::assets::AssetReference<T>> List;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AssetReferenceArray>& type) {
        type.Name("AssetReferenceArray").Field("List", &AssetReferenceArray::List);
    }
};

}  // namespace tobrins::common
