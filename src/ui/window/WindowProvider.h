#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::ui::window {

// The window view templates of one mode. Its contents are the window framework's; the asset layer only
// loads it as a mode variant and hands it out.
class WindowProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "WindowProvider";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WindowProvider>& type) {
        type.Name("WindowProvider").Base<platform::assets::DataAsset>();
    }
};

}  // namespace tobrins::ui::window

TOBRINS_REFLECT_EXTERN(tobrins::ui::window::WindowProvider)
