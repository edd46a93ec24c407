#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// The built-in resource "addressablesRuntimeInfo": whether the build was made with remote content.
struct AddressablesBuildData {
    static constexpr const char* ResourceName = "addressablesRuntimeInfo";

    bool IsRemoteFuncionalEnabled = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AddressablesBuildData>& type) {
        type.Name("AddressablesBuildData")
            .Field("IsRemoteFuncionalEnabled", &AddressablesBuildData::IsRemoteFuncionalEnabled);
    }
};

}  // namespace tobrins::common

TOBRINS_REFLECT_EXTERN(tobrins::common::AddressablesBuildData)
