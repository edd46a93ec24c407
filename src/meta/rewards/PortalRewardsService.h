#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::config {
struct ParametersConfig;
struct PortalRewardConfig;
}  // namespace tobrins::config
namespace tobrins::userdata {
class IUserDataSaving;
class ResourceBase;
}  // namespace tobrins::userdata

namespace tobrins::meta::rewards {

// What finishing a level through its portal grants, from the current mode's portal reward config:
// the chest, the cards the portals unlock, and, between levels, one mystery page once per level.
// Level indexes count from 0; the config counts levels from 1, so the portal of level index i is
// at key i + 1.
class PortalRewardsService {
public:
    // portalRewards, parameters: the mode's configs, which a reload fills anew. persistent: the
    // mode's record, which remembers the last level that gave a page; modeSaving: the save of the
    // mode's records.
    PortalRewardsService(const config::PortalRewardConfig& portalRewards,
                         const config::ParametersConfig& parameters,
                         userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                         userdata::IUserDataSaving& modeSaving);
    PortalRewardsService(const PortalRewardsService&) = delete;
    PortalRewardsService& operator=(const PortalRewardsService&) = delete;

    // The first level number whose portal unlocks the card, in the config's order; 0, with an error
    // log, for a card no portal unlocks.
    std::int32_t GetCardUnlockLevel(const std::string& id) const;

    // The cards the portal of the level unlocks.
    std::vector<std::string> GetUnlockCardsByLevel(std::int32_t levelIndex) const;

    // The cards the portals before the level have unlocked: those of level numbers 0 to
    // levelIndex, in that order.
    std::vector<std::string> GetAllUnlockedCardsByLevel(std::int32_t levelIndex) const;

    // The between-levels reward of the level: one mystery page, unless one was granted for this
    // level or a later one, or the level is below the parameters' minimum. Remembering marks the
    // level as granted (and saves at once) whether or not it gives a page.
    std::vector<std::shared_ptr<userdata::ResourceBase>> GetRegularRewards(std::int32_t currentLevel,
                                                                           bool isNeedRememberLevel);

    // The first chest the portal of the level gives; empty, with an error log, when the config
    // lists none for it.
    std::string GetRewardChestId(std::int32_t levelIndex) const;

private:
    const config::PortalRewardConfig& portalRewards_;
    const config::ParametersConfig& parameters_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    userdata::IUserDataSaving& modeSaving_;
};

}  // namespace tobrins::meta::rewards
