#pragma once

#include "config/NotificationsConfig.h"
#include "config/RateUsAndIdfaWeightConfig.h"
#include "config/RateUsConfig.h"
#include "config/UIUnlockConfigs.h"

namespace tobrins::config {

class ConfigReloadSet;

// The mode's configs of the application around the game (rating prompts, notifications, what the
// interface unlocks), as one part of the mode's configs.
class CommonModeConfigs {
public:
    // Adds the loads of these configs to a reload of the mode's configs.
    void StageLoads(ConfigReloadSet& set);

    RateUsConfig RateUs;
    UIUnlockConfigs UIUnlock;
    RateUsAndIdfaWeightConfig RateUsAndIdfaWeight;
    NotificationsConfig Notifications;
};

}  // namespace tobrins::config
