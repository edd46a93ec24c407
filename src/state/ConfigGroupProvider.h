#pragma once

#include <set>
#include <string>
#include <string_view>

#include "config/AbTestGroup.h"
#include "config/IConfigGroupProvider.h"
#include "state/GlobalAppConfigsContainer.h"
#include "userdata/IAbTestsDataProvider.h"

namespace tobrins::state {

// Answers the player's AB-test group for a config, by the config's AB name. One instance, shared
// by every config container; the answer is looked up again at every call.
class ConfigGroupProvider : public config::IConfigGroupProvider {
public:
    // The AB names that keep the player's group during a live event even when their test is for the
    // main game only: the event's crown and key rewards.
    static constexpr std::string_view EventCrownRewardsName = "eventCrownRewards";
    static constexpr std::string_view EventKeyRewardsName = "eventKeyRewards";

    ConfigGroupProvider(userdata::IAbTestsDataProvider& abTestsDataProvider,
                        const GlobalAppConfigsContainer& appConfig);
    ~ConfigGroupProvider() override = default;
    ConfigGroupProvider(const ConfigGroupProvider&) = delete;
    ConfigGroupProvider& operator=(const ConfigGroupProvider&) = delete;

    // The group of the last AB test (in the AB-test config's order) that runs on this platform and
    // lists the config; A when none does, when the player has no group for that test yet (a
    // warning), or when the test is for the main game only and a live event runs.
    config::AbTestGroup GetAbTestGroupForConfig(std::string_view configName) const override;

private:
    const std::set<std::string, std::less<>> eventGlobalConfigsNameList_{std::string(EventCrownRewardsName),
                                                                         std::string(EventKeyRewardsName)};
    userdata::IAbTestsDataProvider& abTestsDataProvider_;
    const GlobalAppConfigsContainer& appConfig_;
};

}  // namespace tobrins::state
