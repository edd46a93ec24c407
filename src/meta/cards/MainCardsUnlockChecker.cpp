/*
 * Tries to unlock the cards that the portal rewards list for the player's level, all within
 * Initialize. No subscription is kept, so a later rise in level is not noticed here.
 */
#include "meta/cards/MainCardsUnlockChecker.h"

#include <string>

#include "meta/rewards/PortalRewardsService.h"

namespace tobrins::meta::cards {

MainCardsUnlockChecker::MainCardsUnlockChecker(userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                               userdata::IUserDataProxy<userdata::ResourceData>& resources,
                                               const rewards::PortalRewardsService& portalRewards)
    : persistent_(persistent), resources_(resources), portalRewards_(portalRewards) {}

void MainCardsUnlockChecker::Initialize() {
    const auto ids = portalRewards_.GetAllUnlockedCardsByLevel(persistent_.ReadOnly().Level());
    // Write access to the resource record is requested only when there are cards to unlock.
    if (ids.empty()) {
        return;
    }
    userdata::CardContainer& cards = resources_.ReadWrite().Cards;
    for (const std::string& id : ids) {
        cards.TryUnlockCard(id);
    }
}

}  // namespace tobrins::meta::cards
