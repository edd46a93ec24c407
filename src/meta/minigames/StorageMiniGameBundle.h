#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::meta::minigames {

// The storage game's views: the view template keys of its visualisation (with the crate, the
// ultimate prize element and window inside it) and of the three prize pictures.
class StorageMiniGameBundle : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "StorageMiniGameBundle";

    std::string StorageMiniGameVisualisation = "StorageMiniGameVisualisation";
    std::string ImageRewardView = "StorageImageRewardView";
    std::string DynamiteRewardView = "StorageDynamiteRewardView";
    std::string DynamiteBundleView = "StorageDynamiteBundleView";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<StorageMiniGameBundle>& type) {
        type.Name("StorageMiniGameBundle")
            .Base<platform::assets::DataAsset>()
            .Field("StorageMiniGameVisualisation", &StorageMiniGameBundle::StorageMiniGameVisualisation)
            .Field("ImageRewardView", &StorageMiniGameBundle::ImageRewardView)
            .Field("DynamiteRewardView", &StorageMiniGameBundle::DynamiteRewardView)
            .Field("DynamiteBundleView", &StorageMiniGameBundle::DynamiteBundleView);
    }
};

}  // namespace tobrins::meta::minigames

TOBRINS_REFLECT_EXTERN(tobrins::meta::minigames::StorageMiniGameBundle)
