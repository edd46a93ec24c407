#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::ui::common {

// The flying-reward emitters of one mode. Its contents are the UI framework's; the asset layer only
// loads it as a mode variant and hands it out.
class EmitterSettings : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "EmitterSettings";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EmitterSettings>& type) {
        type.Name("EmitterSettings").Base<platform::assets::DataAsset>();
    }
};

}  // namespace tobrins::ui::common

TOBRINS_REFLECT_EXTERN(tobrins::ui::common::EmitterSettings)
