#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/PromotionViewInstanceData.h"
#include "promotions/PromotionViewPlace.h"
#include "promotions/PromotionViewSettings.h"
#include "promotions/PromotionViewType.h"

namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}

namespace tobrins::promotions {

// Which view template shows each offer view kind at each place, and how it is scaled there. The
// content names the templates by their keys; the templates themselves come from the registry of
// the mode's views:
//
//   {"promotionsMapping": {"Configurable": {"Shop": "PromotionConfigurableShopView",
//                                           "Popup": "PromotionConfigurablePopupView"}, ...},
//    "promotionsSettingsMapping": {"Configurable": {"Popup": {"Scale": {"x": 1, "y": 1, "z": 1}}}, ...}}
//
// Nothing changes the maps at run time.
class PromotionViewsProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "PromotionViewsProvider";

    using PromotionMapping = platform::json::OrderedMap<PromotionViewPlace, std::string>;
    using PromotionSettingsMapping = platform::json::OrderedMap<PromotionViewPlace, PromotionViewSettings>;

    platform::json::OrderedMap<PromotionViewType, PromotionMapping> promotionsMapping;
    platform::json::OrderedMap<PromotionViewType, PromotionSettingsMapping> promotionsSettingsMapping;

    // True only when both the template and the settings are there; data is always a new pair,
    // filled as far as they go.
    bool TryGetAllData(PromotionViewType viewType, PromotionViewPlace place,
                       const platform::engine::ViewTemplateRegistry& templates,
                       PromotionViewInstanceData& data) const;
    // A key the registry does not know is no template.
    bool TryGetTemplate(PromotionViewType viewType, PromotionViewPlace place,
                        const platform::engine::ViewTemplateRegistry& templates,
                        platform::engine::ViewTemplate& view) const;
    bool TryGetSettings(PromotionViewType viewType, PromotionViewPlace place,
                        PromotionViewSettings& settings) const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionViewsProvider>& type) {
        type.Name("PromotionViewsProvider")
            .template Base<platform::assets::DataAsset>()
            .Field("promotionsMapping", &PromotionViewsProvider::promotionsMapping)
            .Field("promotionsSettingsMapping", &PromotionViewsProvider::promotionsSettingsMapping);
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionViewsProvider)
