#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/ResourceData.h"

namespace tobrins::userdata {
class ICrystalResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::meta::cards {

// Raises the player's cards one level at a time, paid with copies of the card and elixir, and pays
// the crystals an upgrade earns.
class UpgradeCardService {
public:
    // What the next level of a card takes, at its current level.
    struct UpgradeCost {
        std::int32_t CurrentCards = 0;
        std::int32_t TargetCards = 0;
        std::int32_t UpgradePrice = 0;
        // No level above the current one: the zero cost above then buys nothing.
        bool IsTopLevel = false;
    };
    // The card numbers the upgrade asks: the balance's card info answers them.
    struct CardInfo {
        std::function<UpgradeCost(const std::string& id)> GetCardUpgradeInfo;
        // The crystals of an upgrade from the card's current level.
        std::function<platform::numeric::BigInteger(const std::string& id)> GetCardUpgradeCrystalReward;
    };

    // resources: the mode's resource record (cards and elixir).
    UpgradeCardService(userdata::IUserDataProxy<userdata::ResourceData>& resources, CardInfo cardInfo,
                       userdata::ICrystalResourceProvider& crystals);
    virtual ~UpgradeCardService() = default;
    UpgradeCardService(const UpgradeCardService&) = delete;
    UpgradeCardService& operator=(const UpgradeCardService&) = delete;

    // True when the card was raised a level. A card not found yet, at its top level, or short of
    // copies or elixir, is refused with nothing changed. The id must be a card of the mode's records
    // (otherwise std::out_of_range).
    bool TryUpgradeCard(const std::string& id);

    // The id of every card just upgraded, after all its changes.
    virtual platform::reactive::Observable<std::string> UpgradedCardsStream() const { return upgraded_; }

protected:
    // For stand-ins that announce upgrades themselves; they must not be asked to upgrade.
    UpgradeCardService() = default;

private:
    userdata::IUserDataProxy<userdata::ResourceData>* resources_ = nullptr;
    CardInfo cardInfo_;
    userdata::ICrystalResourceProvider* crystals_ = nullptr;
    platform::reactive::Subject<std::string> upgraded_;
};

}  // namespace tobrins::meta::cards
