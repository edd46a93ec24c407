#pragma once

#include <cstdint>
#include <string>

#include "adventure/AdventureEntityState.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::adventure {

class BaseAdventureEntity;

// What the adventure's rules tell the map's views: the cells, the zones and their progress bars.
class IAdventureEnvironmentManager {
public:
    virtual ~IAdventureEnvironmentManager() = default;

    virtual void UpdateEntityState(std::int32_t zone, const std::string& localId,
                                   AdventureEntityState state) = 0;
    // The cells excavated on the whole map, for the zones' progress bars.
    virtual void UpdateExcavatedObjectsCount(std::uint64_t count) = 0;
    virtual void FinishClaimingEntity(std::int32_t zone, const std::string& localId) = 0;
    // The zones just opened, with their gates, in opening order.
    virtual void UnlockZones(
        const platform::json::OrderedMap<std::int32_t, const BaseAdventureEntity*>& zones) = 0;
    virtual void AnimatePremiumLocks(std::int32_t zone) = 0;
    virtual void UpdateUIPosition() = 0;

protected:
    IAdventureEnvironmentManager() = default;
    IAdventureEnvironmentManager(const IAdventureEnvironmentManager&) = default;
    IAdventureEnvironmentManager& operator=(const IAdventureEnvironmentManager&) = default;
};

}  // namespace tobrins::adventure
