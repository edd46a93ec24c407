#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// The promotion view templates. Its contents are the promotions'; the asset layer only loads it and
// hands it out.
class PromotionViewsProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "PromotionViewsProvider";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionViewsProvider>& type) {
        type.Name("PromotionViewsProvider").Base<platform::assets::DataAsset>();
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionViewsProvider)
