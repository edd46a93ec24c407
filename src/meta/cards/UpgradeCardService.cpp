#include "meta/cards/UpgradeCardService.h"

#include <stdexcept>
#include <utility>

#include "userdata/CrystalResource.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/LockingState.h"

namespace tobrins::meta::cards {

UpgradeCardService::UpgradeCardService(userdata::IUserDataProxy<userdata::ResourceData>& resources,
                                       CardInfo cardInfo, userdata::ICrystalResourceProvider& crystals)
    : resources_(&resources), cardInfo_(std::move(cardInfo)), crystals_(&crystals) {}

bool UpgradeCardService::TryUpgradeCard(const std::string& id) {
    if (resources_ == nullptr) {
        throw std::logic_error("UpgradeCardService: a stand-in cannot upgrade cards");
    }
    const UpgradeCost cost = cardInfo_.GetCardUpgradeInfo(id);
    const userdata::ResourceData& held = resources_->ReadOnly();
    // At the top level the cost reads as zeros; a level that takes no copies was never priced.
    if (held.Cards[id].State() != userdata::LockingState::Found || cost.IsTopLevel || cost.TargetCards <= 0) {
        return false;
    }
    if (cost.CurrentCards < cost.TargetCards ||
        held.Elixirs.Value() < platform::numeric::BigInteger(cost.UpgradePrice)) {
        return false;
    }

    // The reward belongs to the level the card leaves, so it is read before the level rises.
    crystals_->CrystalResource().IncrementWithRedraw(cardInfo_.GetCardUpgradeCrystalReward(id), false);
    userdata::ResourceData& resources = resources_->ReadWrite();
    userdata::CardResource& card = resources.Cards.GetItemSafe(id);
    card.Level = card.Level.Get() + 1;
    card.DecrementWithRedraw(platform::numeric::BigInteger(cost.TargetCards), false);
    resources.Elixirs.DecrementWithRedraw(platform::numeric::BigInteger(cost.UpgradePrice), false);
    upgraded_.OnNext(id);
    return true;
}

}  // namespace tobrins::meta::cards
