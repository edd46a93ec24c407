/*
 * Declares a reflected asset object that looks up untyped asset references by C++ type.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <typeindex>

#include "common/AbstractMappedAssetObject.h"
#include "platform/assets/UntypedAssetReference.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// An index from a type to a reference of any type.
class TypeMappedAssetObject : public AbstractMappedAssetObject {
public:
    // Holds at most one reference per type. The iteration order of type_index keys is unspecified
    // and may differ between runs, so don't depend on it.
    std::map<std::type_index, platform::assets::UntypedAssetReference> Map;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TypeMappedAssetObject>& type) {
        type.Name("TypeMappedAssetObject").Base<AbstractMappedAssetObject>();
    }
};

}  // namespace tobrins::common

TOBRINS_REFLECT_EXTERN(tobrins::common::TypeMappedAssetObject)
