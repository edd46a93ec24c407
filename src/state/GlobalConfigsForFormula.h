#pragma once

#include "platform/reflect/ExternType.h"

#include "config/MagicLevelConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::state {

class GlobalConfigContainer;
class GlobalUserDataContainer;

// What formulas see of the configs of all modes, as "globalConfigs": the bonuses of the player's
// magic level.
class GlobalConfigsForFormula {
public:
    GlobalConfigsForFormula(const state::GlobalConfigContainer& globalConfigs,
                            state::GlobalUserDataContainer& globalUserData)
        : globalConfigs_(&globalConfigs), globalUserData_(&globalUserData) {}

    // The magic level config of the player's magic level.
    const config::MagicLevelConfig& Magic() const;
    float MagicEventBonus() const { return Magic().EventBonus; }
    float MagicChestBonus() const { return Magic().ChestBonus; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GlobalConfigsForFormula>& type) {
        type.Name("GlobalConfigsForFormula")
            .AllFormulaReadable()
            .Property("Magic", &GlobalConfigsForFormula::Magic)
            .Property("MagicEventBonus", &GlobalConfigsForFormula::MagicEventBonus)
            .Property("MagicChestBonus", &GlobalConfigsForFormula::MagicChestBonus);
    }

private:
    const state::GlobalConfigContainer* globalConfigs_;
    state::GlobalUserDataContainer* globalUserData_;
};

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::GlobalConfigsForFormula)
