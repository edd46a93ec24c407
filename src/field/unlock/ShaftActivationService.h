#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/unlock/ShowNewCards.h"
#include "field/unlock/UnlockChest.h"
#include "meta/chests/ChestGrants.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"

namespace tobrins::config {
struct EventCardUnlockConfig;
}
namespace tobrins::field {
class EntityStateChanged;
class ICardsResourceProvider;
class Shaft;
}  // namespace tobrins::field

namespace tobrins::field::unlock {

// Activates a shaft on the player's word and pays its chest. In a live event the event's cards of
// the shaft's type are unlocked first, so that the chest can already drop them, and their popups
// are shown before the rest of the game learns of the shaft.
//
// Paying is all or nothing: the cards are unlocked and the chest granted before the shaft changes,
// and a chest that cannot be granted takes the cards back and leaves the shaft as it was. Once the
// chest is the player's the shaft is activated and announced whatever the popups after it do. A
// chest the mode does not have is logged and the shaft is activated without it. A shaft already
// active, or one whose activation is still running, is not paid again.
class ShaftActivationService {
public:
    // cardUnlock: the running event's card unlocks (none in the main game). shaftActivated: told
    // of each activated shaft right after the field (the promotions' trigger).
    ShaftActivationService(std::function<const config::EventCardUnlockConfig*()> cardUnlock,
                           EntityStateChanged& entityStateChanged, ShowNewCards showNewCards,
                           meta::chests::ChestGrants chests,
                           std::function<void(const Shaft& shaft)> shaftActivated,
                           ICardsResourceProvider& cards);
    ShaftActivationService(const ShaftActivationService&) = delete;
    ShaftActivationService& operator=(const ShaftActivationService&) = delete;
    ~ShaftActivationService();

    // An empty chestId activates the shaft without a chest (the level has none configured).
    // Failures end the flow with a log line; the task itself does not fail.
    platform::task::Task<> OnActivateClicked(std::shared_ptr<Shaft> shaft, std::string chestId);

    // Once per activation, after its chest popup has closed.
    platform::reactive::Observable<platform::reactive::Unit> AfterRewarded() const { return afterRewarded_; }

private:
    platform::task::Task<> ActivateInMainMode(std::shared_ptr<Shaft> shaft, std::string chestId);
    platform::task::Task<> ActivateInEventMode(std::shared_ptr<Shaft> shaft, std::string chestId);
    void Activate(Shaft& shaft);
    void Announce(const std::shared_ptr<Shaft>& shaft);

    std::function<const config::EventCardUnlockConfig*()> cardUnlock_;
    EntityStateChanged& entityStateChanged_;
    ShowNewCards showNewCards_;
    UnlockChest chest_;
    std::function<void(const Shaft& shaft)> shaftActivated_;
    ICardsResourceProvider& cards_;
    std::vector<const Shaft*> running_;
    platform::reactive::Subject<platform::reactive::Unit> afterRewarded_;
    // Expires with the service: a flow resumed after the scene has gone stops there.
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace tobrins::field::unlock
