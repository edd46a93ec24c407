/*
 * Plain record that names one shop section, with a reflection description that ties the name
 * "ShopCategory" to the member; a newly made record holds ShopCategoryType::Default until the
 * field is filled.
 */
#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "shop/ShopCategoryTypeReflection.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Scrolls the open shop to one of its sections.
struct ShopScrollToActivityData : TutorialActivityData {
    shop::ShopCategoryType ShopCategory = shop::ShopCategoryType::Default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopScrollToActivityData>& type) {
        type.Name("ShopScrollToActivityData")
            .Base<TutorialActivityData>()
            .Field("ShopCategory", &ShopScrollToActivityData::ShopCategory);
    }
};

}  // namespace tobrins::tutorial
