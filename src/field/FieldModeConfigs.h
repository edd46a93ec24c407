#pragma once

#include "config/BuyWorkerConfig.h"
#include "config/ComplexitySpecificConfig.h"
#include "config/MysteryBarrelConfigs.h"
#include "config/ShaftBonusLevelMagicDustFormulasConfig.h"
#include "config/ShaftBonusLevelsConfig.h"
#include "config/ShaftsConfig.h"
#include "field/ShaftActivationChestRewardsConfig.h"
#include "field/ShaftAutomateRequirementsConfig.h"
#include "field/ZonesConfig.h"

namespace tobrins::config {
class ConfigReloadSet;
}  // namespace tobrins::config

namespace tobrins::field {

// The field's configs of the mode that runs (zones, shafts, their bonus levels and automation,
// workers and the mystery barrel), as one part of the mode's configs.
class FieldModeConfigs {
public:
    // Adds the loads of these configs to a reload of the mode's configs; the zones, shaft bonus
    // levels and shaft automation by the names in Variants.
    void StageLoads(config::ConfigReloadSet& set);

    field::ZonesConfig Zones;
    config::ShaftsConfig Shafts;
    config::ShaftBonusLevelsConfig ShaftBonusLevels;
    field::ShaftAutomateRequirementsConfig ShaftAutomateRequirements;
    config::MysteryBarrelConfigs MysteryBarrel;
    field::ShaftActivationChestRewardsConfig ShaftActivationChestRewards;
    config::BuyWorkerConfig BuyWorker;
    config::ShaftBonusLevelMagicDustFormulasConfig ShaftBonusLevelMagicDustFormulas;
    // The complexity names the zone, shaft-bonus and shaft-automation configs are chosen by; set
    // before a reload by whoever switches the mode.
    config::ComplexitySpecificConfig Variants = config::ComplexitySpecificConfig::Default();
};

}  // namespace tobrins::field
