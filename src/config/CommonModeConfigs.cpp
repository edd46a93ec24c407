/*
 * Stages one load for each config member under its own ModeConfigLoad value, so a member and its
 * value must stay paired when configs are added.
 */
#include "config/CommonModeConfigs.h"

#include "config/ConfigReloadSet.h"
#include "config/ModeConfigLoad.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::config {

void CommonModeConfigs::StageLoads(ConfigReloadSet& set) {
    set.StageInto(ModeConfigLoad::RateUs, RateUs);
    set.StageInto(ModeConfigLoad::UIUnlock, UIUnlock);
    set.StageInto(ModeConfigLoad::RateUsAndIdfaWeight, RateUsAndIdfaWeight);
    set.StageInto(ModeConfigLoad::Notifications, Notifications);
}

}  // namespace tobrins::config
