#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::promotions {

// What opened a mega promotion's popup.
enum class MegaPromotionOpenSource : std::int32_t {
    Undefined = 0,
    // The HUD's button.
    UiClick = 1,
    // Its start, or a level load after the pause since it was last closed.
    Auto = 2,
};

inline void Describe(platform::reflect::EnumBuilder<MegaPromotionOpenSource>& type) {
    type.Name("MegaPromotionOpenSource")
        .Value("Undefined", MegaPromotionOpenSource::Undefined)
        .Value("UiClick", MegaPromotionOpenSource::UiClick)
        .Value("Auto", MegaPromotionOpenSource::Auto);
}

}  // namespace tobrins::promotions
