#pragma once

#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::meta::cards {

// The upgrades of the player's cards.
//
// Declared here with what the field reads; the service itself comes with the cards. Until then no
// upgrade is announced.
class UpgradeCardService {
public:
    UpgradeCardService() = default;
    virtual ~UpgradeCardService() = default;
    UpgradeCardService(const UpgradeCardService&) = delete;
    UpgradeCardService& operator=(const UpgradeCardService&) = delete;

    // The id of every card the player has just upgraded.
    virtual platform::reactive::Observable<std::string> UpgradedCardsStream() const { return upgraded_; }

private:
    platform::reactive::Subject<std::string> upgraded_;
};

}  // namespace tobrins::meta::cards
