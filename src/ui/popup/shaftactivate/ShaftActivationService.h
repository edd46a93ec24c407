#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "ui/popup/chestinfo/ChestGrants.h"

namespace tobrins::config {
struct EventCardUnlockConfig;
}
namespace tobrins::field {
class EntityStateChanged;
class ICardsResourceProvider;
class Shaft;
}  // namespace tobrins::field
namespace tobrins::promotions {
class PromotionsStartEventHandler;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::shaftactivate {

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
    // cardUnlock: the running event's card unlocks (none in the main game).
    ShaftActivationService(std::function<const config::EventCardUnlockConfig*()> cardUnlock,
                           field::EntityStateChanged& entityStateChanged, PopupController& popups,
                           chestinfo::ChestGrants chests, promotions::PromotionsStartEventHandler& promotions,
                           field::ICardsResourceProvider& cards);
    ShaftActivationService(const ShaftActivationService&) = delete;
    ShaftActivationService& operator=(const ShaftActivationService&) = delete;
    ~ShaftActivationService();

    // An empty chestId activates the shaft without a chest (the level has none configured).
    // Failures end the flow with a log line; the task itself does not fail.
    platform::task::Task<> OnActivateClicked(std::shared_ptr<field::Shaft> shaft, std::string chestId);

    // Once per activation, after its chest popup has closed.
    platform::reactive::Observable<platform::reactive::Unit> AfterRewarded() const { return afterRewarded_; }

private:
    platform::task::Task<> ActivateInMainMode(std::shared_ptr<field::Shaft> shaft, std::string chestId);
    platform::task::Task<> ActivateInEventMode(std::shared_ptr<field::Shaft> shaft, std::string chestId);
    // The chest, paid now; none for no chest id. Throws when it cannot be granted.
    std::optional<chestinfo::ChestGrants::View> Pay(const std::string& chestId);
    void Activate(field::Shaft& shaft);
    void Announce(const std::shared_ptr<field::Shaft>& shaft);
    platform::task::Task<> ShowChest(std::optional<chestinfo::ChestGrants::View> chest);

    std::function<const config::EventCardUnlockConfig*()> cardUnlock_;
    field::EntityStateChanged& entityStateChanged_;
    PopupController& popups_;
    chestinfo::ChestGrants chests_;
    promotions::PromotionsStartEventHandler& promotions_;
    field::ICardsResourceProvider& cards_;
    std::vector<const field::Shaft*> running_;
    platform::reactive::Subject<platform::reactive::Unit> afterRewarded_;
    // Expires with the service: a flow resumed after the scene has gone stops there.
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace tobrins::ui::popup::shaftactivate
