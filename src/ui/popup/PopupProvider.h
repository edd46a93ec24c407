#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <string>
#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::ui::popup {

// The popup view templates of one mode: from the view type a popup is asked by to the key of its
// template in the view template registry. A type without an entry has no popup in this mode.
class PopupProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "PopupProvider";

    std::map<std::string, std::string> Templates;

    // The template key of the view type; empty, with the missing key and the known ones logged,
    // when there is none.
    std::string TemplateOf(std::string_view viewType) const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PopupProvider>& type) {
        type.Name("PopupProvider")
            .template Base<platform::assets::DataAsset>()
            .Field("Templates", &PopupProvider::Templates);
    }
};

}  // namespace tobrins::ui::popup

TOBRINS_REFLECT_EXTERN(tobrins::ui::popup::PopupProvider)
