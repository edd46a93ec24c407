#pragma once

#include <string>

#include "platform/reactive/Observable.h"

namespace tobrins::meta::cards {

// The upgrades of the player's cards.
//
// Declared here with what the field reads; the service itself comes with the cards. Until then no
// upgrade is announced.
class UpgradeCardService {
public:
    virtual ~UpgradeCardService() = default;

    // The id of every card the player has just upgraded.
    virtual platform::reactive::Observable<std::string> UpgradedCardsStream() const = 0;

protected:
    UpgradeCardService() = default;
    UpgradeCardService(const UpgradeCardService&) = default;
    UpgradeCardService& operator=(const UpgradeCardService&) = default;
};

}  // namespace tobrins::meta::cards
