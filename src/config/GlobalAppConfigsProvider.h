/*
 * Defines a data asset that carries references to text assets and registers them with the
 * reflection layer by name, without loading or parsing them itself.
 */
#pragma once

#include <string_view>

#include "platform/assets/AssetReference.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The text assets of the application-wide configs, held by the main asset pack. The configs
// container reads them through its own map of config types.
class GlobalAppConfigsProvider : public platform::assets::DataAsset {
public:
    // The same string is given to the type builder in Describe, so a rename has to touch both.
    static constexpr std::string_view AssetTypeName = "GlobalAppConfigsProvider";

    using TextReference = platform::assets::AssetReference<platform::assets::TextAsset>;

    TextReference AppConfigTextAsset;
    TextReference EventsConfigTextAsset;
    TextReference IAPConfigTextAsset;
    TextReference AbTestConfigTextAsset;
    // Lacks the suffix of its neighbours but is the same kind of text reference.
    TextReference BalanceVersionConfig;
    TextReference EventRatingParamsTextAsset;

    // Each reference is registered under its member name. A new member needs its own Field line
    // here, or the reflection layer does not learn of it.
    static void Describe(platform::reflect::TypeBuilder<GlobalAppConfigsProvider>& type) {
        type.Name("GlobalAppConfigsProvider")
            .Base<platform::assets::DataAsset>()
            .Field("AppConfigTextAsset", &GlobalAppConfigsProvider::AppConfigTextAsset)
            .Field("EventsConfigTextAsset", &GlobalAppConfigsProvider::EventsConfigTextAsset)
            .Field("IAPConfigTextAsset", &GlobalAppConfigsProvider::IAPConfigTextAsset)
            .Field("AbTestConfigTextAsset", &GlobalAppConfigsProvider::AbTestConfigTextAsset)
            .Field("BalanceVersionConfig", &GlobalAppConfigsProvider::BalanceVersionConfig)
            .Field("EventRatingParamsTextAsset", &GlobalAppConfigsProvider::EventRatingParamsTextAsset);
    }
};

}  // namespace tobrins::config
