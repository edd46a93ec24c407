#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"
#include "ui/window/cards/CardProviderTemplate.h"
#include "ui/window/chest/ChestUiViewTemplate.h"
#include "ui/window/portrait/PortraitProviderTemplate.h"
#include "ui/window/rewards/ChestOpenPortraitViewTemplate.h"

namespace tobrins::ui::popup::rewards {

// The shared UI view templates, by the keys the interface's template registry knows them under.
// Its contents are the UI framework's; the asset layer only loads it and hands it out.
class UIViewTemplateProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "UIViewTemplateProvider";

    // The speech balloon every balloon of the game is made from.
    std::string Balloon;
    // The no-ads banners put into the banner slots of popups and windows.
    std::string PermanentNoAdsBanner;
    std::string TemporaryNoAdsBanner;
    std::string TemporaryNoAdsBanner_Active;
    // The card view and the portraits of the legendary and rare items.
    window::cards::CardProviderTemplate CardProviderTemplate;
    window::portrait::PortraitProviderTemplate LegendaryItemTemplate;
    window::portrait::PortraitProviderTemplate RareItemTemplate;
    // The chest views: with a panel for the guaranteed contents, and the compact one without.
    window::chest::ChestUiViewTemplate ChestUiViewTemplate;
    window::chest::ChestUiViewTemplate ChestUiViewCompactTemplate;
    // The portrait reward item of the chest opening and the other reward windows.
    window::rewards::ChestOpenPortraitViewTemplate ChestOpenPortraitTemplate;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<UIViewTemplateProvider>& type) {
        using P = UIViewTemplateProvider;
        type.Name("UIViewTemplateProvider")
            .template Base<platform::assets::DataAsset>()
            .Field("Balloon", &P::Balloon)
            .Field("PermanentNoAdsBanner", &P::PermanentNoAdsBanner)
            .Field("TemporaryNoAdsBanner", &P::TemporaryNoAdsBanner)
            .Field("TemporaryNoAdsBanner_Active", &P::TemporaryNoAdsBanner_Active)
            .Field("CardProviderTemplate", &P::CardProviderTemplate)
            .Field("LegendaryItemTemplate", &P::LegendaryItemTemplate)
            .Field("RareItemTemplate", &P::RareItemTemplate)
            .Field("ChestUiViewTemplate", &P::ChestUiViewTemplate)
            .Field("ChestUiViewCompactTemplate", &P::ChestUiViewCompactTemplate)
            .Field("ChestOpenPortraitTemplate", &P::ChestOpenPortraitTemplate);
    }
};

}  // namespace tobrins::ui::popup::rewards

TOBRINS_REFLECT_EXTERN(tobrins::ui::popup::rewards::UIViewTemplateProvider)
