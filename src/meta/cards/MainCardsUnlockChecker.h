#pragma once

#include "meta/cards/ICardsUnlockChecker.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"
#include "userdata/ResourceData.h"

namespace tobrins::meta::rewards {
class PortalRewardsService;
}  // namespace tobrins::meta::rewards

namespace tobrins::meta::cards {

// In the main game, the cards of every portal up to the player's level.
class MainCardsUnlockChecker final : public ICardsUnlockChecker {
public:
    // persistent, resources: the mode's records (its player level, its cards).
    MainCardsUnlockChecker(userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                           userdata::IUserDataProxy<userdata::ResourceData>& resources,
                           const rewards::PortalRewardsService& portalRewards);

    void Initialize() override;

private:
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    userdata::IUserDataProxy<userdata::ResourceData>& resources_;
    const rewards::PortalRewardsService& portalRewards_;
};

}  // namespace tobrins::meta::cards
