#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// The visuals of the adventure mode, loaded while the adventure map is open. Its contents are the
// adventure mode's; the asset layer only loads, hands out and releases it.
class AdventureResourceProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "AdventureResourceProvider";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureResourceProvider>& type) {
        type.Name("AdventureResourceProvider").Base<platform::assets::DataAsset>();
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureResourceProvider)
