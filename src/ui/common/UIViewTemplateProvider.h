#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"
#include "ui/window/cards/CardProviderTemplate.h"
#include "ui/window/portrait/PortraitProviderTemplate.h"

namespace tobrins::ui::common {

// The shared UI view templates. Its contents are the UI framework's; the asset layer only loads it
// and hands it out.
class UIViewTemplateProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "UIViewTemplateProvider";

    // The card view and the portraits of the legendary and rare items.
    window::cards::CardProviderTemplate CardProviderTemplate;
    window::portrait::PortraitProviderTemplate LegendaryItemTemplate;
    window::portrait::PortraitProviderTemplate RareItemTemplate;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<UIViewTemplateProvider>& type) {
        type.Name("UIViewTemplateProvider")
            .Base<platform::assets::DataAsset>()
            .Field("CardProviderTemplate", &UIViewTemplateProvider::CardProviderTemplate)
            .Field("LegendaryItemTemplate", &UIViewTemplateProvider::LegendaryItemTemplate)
            .Field("RareItemTemplate", &UIViewTemplateProvider::RareItemTemplate);
    }
};

}  // namespace tobrins::ui::common

TOBRINS_REFLECT_EXTERN(tobrins::ui::common::UIViewTemplateProvider)
