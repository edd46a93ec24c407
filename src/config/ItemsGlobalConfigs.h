#pragma once

#include <memory>

#include "config/ItemsAndMagicConfig.h"
#include "config/ItemsUnlockConfig.h"
#include "config/LegendaryItemsConfig.h"
#include "config/MagicLevelsConfig.h"
#include "config/RareItemsConfig.h"

namespace tobrins::config {

class GlobalConfigLoads;

// The item and magic configs every mode shares (what items there are, when they unlock, the magic
// levels), as one part of a set of the global configs. A new part holds an empty config in every
// member.
struct ItemsGlobalConfigs {
    // Adds the loads of these configs, from the current version, to a reload of the global configs.
    void StageLoads(GlobalConfigLoads& loads);

    std::shared_ptr<config::RareItemsConfig> RareItemsConfig = std::make_shared<config::RareItemsConfig>();
    std::shared_ptr<config::LegendaryItemsConfig> LegendaryItemsConfig =
        std::make_shared<config::LegendaryItemsConfig>();
    std::shared_ptr<config::MagicLevelsConfig> MagicLevelsConfig =
        std::make_shared<config::MagicLevelsConfig>();
    std::shared_ptr<config::ItemsUnlockConfig> ItemsUnlockConfig =
        std::make_shared<config::ItemsUnlockConfig>();
    std::shared_ptr<config::ItemsAndMagicConfig> ItemsAndMagicConfig =
        std::make_shared<config::ItemsAndMagicConfig>();
};

}  // namespace tobrins::config
