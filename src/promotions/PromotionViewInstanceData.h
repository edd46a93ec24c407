#pragma once

#include "platform/engine/ViewTemplate.h"
#include "promotions/PromotionViewSettings.h"

namespace tobrins::promotions {

// The template of one offer view kind at one place, and how it is placed.
struct PromotionViewInstanceData {
    platform::engine::ViewTemplate Template;
    PromotionViewSettings Settings;
};

}  // namespace tobrins::promotions
