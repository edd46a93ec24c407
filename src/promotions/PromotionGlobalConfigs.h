#pragma once

#include <memory>

#include "promotions/ShopPromotionsConfig.h"

namespace tobrins::config {
class GlobalConfigLoads;
}  // namespace tobrins::config

namespace tobrins::promotions {

// The promotions' global configs, as one part of a set of the global configs. A new part holds an
// empty config in every member.
struct PromotionGlobalConfigs {
    // Adds the loads of these configs, from the balance version the player moves to next, to a
    // reload of the global configs.
    void StageLoads(config::GlobalConfigLoads& loads);

    std::shared_ptr<promotions::ShopPromotionsConfig> ShopPromotionsConfig =
        std::make_shared<promotions::ShopPromotionsConfig>();
};

}  // namespace tobrins::promotions
