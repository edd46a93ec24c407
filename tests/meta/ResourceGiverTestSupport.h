/*
 * Lets a test that already owns a saver set up the whole chain of containers, analytics and giver
 * as one object.
 */
#pragma once

#include "analytics/MiniGameEvents.h"
#include "meta/RewardsTestSupport.h"
#include "meta/rewards/ResourceGiver.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::meta::rewards::test_support {

// A resource giver that pays into real records over the test's saver, and the analytics it sends.
struct ResourceGiverRecords {
    // The initialiser list names just global and mode, but configs and globalConfigs are declared
    // ahead of them and so already exist when mode takes them.
    explicit ResourceGiverRecords(userdata::UserDataSaver& saver)
        : global(saver, "1.0.0"), mode(configs, saver, global, globalConfigs) {}

    state::SpecificConfigContainer configs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global;
    state::UserDataContainer mode;
    RecordingAnalytics analytics;
    analytics::MiniGameEvents miniGames{analytics};
    ResourceGiver giver{analytics, mode, global, mode,   global,   global,
                        global,    mode, global, global, miniGames};
};

}  // namespace tobrins::meta::rewards::test_support
