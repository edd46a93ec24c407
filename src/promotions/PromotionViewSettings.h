#pragma once

#include "common/SerializableVector3.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// How an offer view is placed: the local scale it gets once it is under its parent.
struct PromotionViewSettings {
    common::SerializableVector3 Scale{1.0f, 1.0f, 1.0f};

    friend bool operator==(const PromotionViewSettings&, const PromotionViewSettings&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionViewSettings>& type) {
        type.Name("PromotionViewSettings").Field("Scale", &PromotionViewSettings::Scale);
    }
};

}  // namespace tobrins::promotions
