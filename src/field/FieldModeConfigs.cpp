/*
 * Pairs each config member with its load key and stages it into the given reload set. Three loads
 * also pass a name read from Variants at the moment of the call, so Variants must be set before
 * StageLoads runs; the other five pass none.
 */
#include "field/FieldModeConfigs.h"

#include "config/ConfigReloadSet.h"
#include "config/ModeConfigLoad.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::field {

void FieldModeConfigs::StageLoads(config::ConfigReloadSet& set) {
    using Load = config::ModeConfigLoad;
    set.StageInto(Load::Zones, Zones, Variants.GatesOnLevelsConfigName);
    set.StageInto(Load::Shafts, Shafts);
    set.StageInto(Load::ShaftBonusLevels, ShaftBonusLevels, Variants.ShaftBonusLevelsConfigName);
    set.StageInto(Load::ShaftAutomateRequirements, ShaftAutomateRequirements,
                  Variants.ShaftAutomateConfigName);
    set.StageInto(Load::MysteryBarrel, MysteryBarrel);
    set.StageInto(Load::ShaftActivationChestRewards, ShaftActivationChestRewards);
    set.StageInto(Load::BuyWorker, BuyWorker);
    set.StageInto(Load::ShaftBonusLevelMagicDustFormulas, ShaftBonusLevelMagicDustFormulas);
}

}  // namespace tobrins::field
