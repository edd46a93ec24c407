#pragma once

#include <memory>

#include "config/AbTestConfigsContainer.h"
#include "config/CardDropChances.h"
#include "config/ConesConfig.h"
#include "config/CoolnessConfig.h"
#include "config/DailyTaskCollectionConfig.h"
#include "config/DailyTasksConfig.h"
#include "config/EventJettonsConfig.h"
#include "config/EventRatingScoresConfig.h"
#include "config/EventRewardsSwapConfig.h"
#include "config/IconsConfig.h"
#include "config/MysteryBarrelCampaignConfigs.h"
#include "config/OldCoolnessConfig.h"
#include "config/ParametersConfigMerge.h"
#include "config/PiggyBankABConfigsContainer.h"
#include "config/VudovoravConfig.h"

namespace tobrins::config {

class GlobalConfigLoads;

// The global configs that several features read (the parameters, the events' shared tables, the
// cones, the daily tasks, coolness), as one part of a set of the global configs. A new part holds
// an empty config in every stored member; the cones variants stay empty until loaded.
struct CommonGlobalConfigs {
    // Adds the loads of these configs to a reload of the global configs.
    void StageLoads(GlobalConfigLoads& loads);

    std::shared_ptr<config::ParametersConfigMerge> Parameters =
        std::make_shared<config::ParametersConfigMerge>();
    std::shared_ptr<config::EventRewardsSwapConfig> EventRewardsSwapConfig =
        std::make_shared<config::EventRewardsSwapConfig>();
    std::shared_ptr<config::CardDropChances> EventCardDropChances =
        std::make_shared<config::CardDropChances>();
    // By group, in the order the variants were loaded.
    config::AbTestConfigsContainer<config::ConesConfig> ConesConfigs;
    std::shared_ptr<config::MysteryBarrelCampaignConfigs> MysteryBarrelFromCampaignOverrideConfigs =
        std::make_shared<config::MysteryBarrelCampaignConfigs>();
    std::shared_ptr<config::PiggyBankABConfigsContainer> PiggyBankConfigs =
        std::make_shared<config::PiggyBankABConfigsContainer>();
    std::shared_ptr<config::VudovoravConfig> VudovoravConfig = std::make_shared<config::VudovoravConfig>();
    std::shared_ptr<config::DailyTaskCollectionConfig> DailyTaskCollectionConfig =
        std::make_shared<config::DailyTaskCollectionConfig>();
    std::shared_ptr<config::IconsConfig> IconsConfig = std::make_shared<config::IconsConfig>();
    std::shared_ptr<config::EventJettonsConfig> EventJettonsConfig =
        std::make_shared<config::EventJettonsConfig>();
    // These four come from the balance version the player moves to next.
    std::shared_ptr<config::OldCoolnessConfig> OldCoolnessConfig =
        std::make_shared<config::OldCoolnessConfig>();
    std::shared_ptr<config::CoolnessConfig> CoolnessConfig = std::make_shared<config::CoolnessConfig>();
    std::shared_ptr<config::EventRatingScoresConfig> EventRatingScoresConfig =
        std::make_shared<config::EventRatingScoresConfig>();
    std::shared_ptr<config::DailyTasksConfig> DailyTasksConfig = std::make_shared<config::DailyTasksConfig>();
};

}  // namespace tobrins::config
