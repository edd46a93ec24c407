#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::ui::popup {

// The popup view templates of one mode. Its contents are the popup framework's; the asset layer only
// loads it as a mode variant and hands it out.
class PopupProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "PopupProvider";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PopupProvider>& type) {
        type.Name("PopupProvider").Base<platform::assets::DataAsset>();
    }
};

}  // namespace tobrins::ui::popup

TOBRINS_REFLECT_EXTERN(tobrins::ui::popup::PopupProvider)
