#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <string>
#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::ui::window {

// The window view templates of one mode: from the view type a window is asked by to the key of its
// template in the view template registry. A type without an entry has no window in this mode.
class WindowProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "WindowProvider";

    std::map<std::string, std::string> Templates;

    // The template key of the view type; empty, with the missing key and the known ones logged,
    // when there is none.
    std::string TemplateOf(std::string_view viewType) const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WindowProvider>& type) {
        type.Name("WindowProvider")
            .template Base<platform::assets::DataAsset>()
            .Field("Templates", &WindowProvider::Templates);
    }
};

}  // namespace tobrins::ui::window

TOBRINS_REFLECT_EXTERN(tobrins::ui::window::WindowProvider)
