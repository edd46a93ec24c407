#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>
#include <typeindex>

#include "common/MappedAssetObject.h"
#include "config/ABTestConfigs.h"
#include "config/AppConfig.h"
#include "config/BalanceVersionConfig.h"
#include "config/EventRatingParams.h"
#include "config/EventsConfig.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/TextAsset.h"
#include "platform/reflect/TypeBuilder.h"
#include "shop/IAPConfig.h"

namespace tobrins::state {

// The text assets of the application-wide configs, held by the main asset pack, and their index by
// config type.
class GlobalAppConfigsProvider
    : public common::MappedAssetObject<std::type_index, platform::assets::TextAsset> {
public:
    static constexpr std::string_view AssetTypeName = "GlobalAppConfigsProvider";

    using TextReference = platform::assets::AssetReference<platform::assets::TextAsset>;

    TextReference AppConfigTextAsset;
    TextReference EventsConfigTextAsset;
    TextReference IAPConfigTextAsset;
    TextReference AbTestConfigTextAsset;
    TextReference BalanceVersionConfig;
    TextReference EventRatingParamsTextAsset;

    GlobalAppConfigsProvider() = default;

    void PopulateMap() override {
        Map.clear();
        Map.emplace(typeid(config::AppConfig), AppConfigTextAsset);
        Map.emplace(typeid(config::EventsConfig), EventsConfigTextAsset);
        Map.emplace(typeid(shop::IAPConfig), IAPConfigTextAsset);
        Map.emplace(typeid(config::ABTestConfigs), AbTestConfigTextAsset);
        Map.emplace(typeid(config::BalanceVersionConfig), BalanceVersionConfig);
        Map.emplace(typeid(config::EventRatingParams), EventRatingParamsTextAsset);
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GlobalAppConfigsProvider>& type) {
        type.Name("GlobalAppConfigsProvider")
            .Base<common::AbstractMappedAssetObject>()
            .Field("AppConfigTextAsset", &GlobalAppConfigsProvider::AppConfigTextAsset)
            .Field("EventsConfigTextAsset", &GlobalAppConfigsProvider::EventsConfigTextAsset)
            .Field("IAPConfigTextAsset", &GlobalAppConfigsProvider::IAPConfigTextAsset)
            .Field("AbTestConfigTextAsset", &GlobalAppConfigsProvider::AbTestConfigTextAsset)
            .Field("BalanceVersionConfig", &GlobalAppConfigsProvider::BalanceVersionConfig)
            .Field("EventRatingParamsTextAsset", &GlobalAppConfigsProvider::EventRatingParamsTextAsset);
    }
};

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::GlobalAppConfigsProvider)
