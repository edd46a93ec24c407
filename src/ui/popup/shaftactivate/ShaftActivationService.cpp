/*
 * Runs a shaft's activation as a coroutine. The click handler drops shafts that are null, active
 * or in progress, then hands the rest to the main-mode or the event-mode flow. Both flows pay the
 * chest before they change the shaft, so a payment that throws leaves the shaft untouched. Main
 * mode announces the shaft before the chest popup, event mode after the new-card popups. A popup
 * can outlast the service, so both flows keep a weak copy of lifetime_ and test it after an await
 * before they use members again.
 */
#include "ui/popup/shaftactivate/ShaftActivationService.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "common/ShaftType.h"
#include "config/EventCardUnlockConfig.h"
#include "events/EventsService.h"
#include "field/EntityStateChanged.h"
#include "field/ICardsResourceProvider.h"
#include "field/Shaft.h"
#include "platform/log/ExceptionMessage.h"
#include "platform/log/Logger.h"
#include "promotions/PromotionsStartEventHandler.h"
#include "ui/popup/unlock/EventCardsUnlock.h"
#include "ui/popup/unlock/RunningFlowMark.h"

namespace tobrins::ui::popup::shaftactivate {

namespace shaft_activation_detail {

using RunningShaft = unlock::RunningFlowMark<field::Shaft>;

}  // namespace shaft_activation_detail

// The five dependencies taken by reference or holding references must outlive the service; the
// chest callbacks are moved in. The card unlocks come through a function, so the config is looked
// up at each event activation and not fixed at construction.
ShaftActivationService::ShaftActivationService(
    std::function<const config::EventCardUnlockConfig*()> cardUnlock,
    field::EntityStateChanged& entityStateChanged, PopupController& popups, chestinfo::ChestGrants chests,
    promotions::PromotionsStartEventHandler& promotions, field::ICardsResourceProvider& cards)
    : cardUnlock_(std::move(cardUnlock)),
      entityStateChanged_(entityStateChanged),
      popups_(popups),
      chests_(std::move(chests)),
      promotions_(promotions),
      cards_(cards) {}

// Dropping lifetime_ with the other members is what lets a suspended flow see that the service is
// gone.
ShaftActivationService::~ShaftActivationService() = default;

platform::task::Task<> ShaftActivationService::OnActivateClicked(std::shared_ptr<field::Shaft> shaft,
                                                                 std::string chestId) {
    if (shaft == nullptr) {
        co_return;
    }
    // The flag covers a shaft already changed; the search covers a call that arrives while the
    // payment is still on the stack, before the flag is set. The pointers are compared by
    // identity.
    if (shaft->IsActivated() || std::find(running_.begin(), running_.end(), shaft.get()) != running_.end()) {
        platform::log::Logger::Warning(
            "ShaftActivation> The shaft {} is already activated; nothing is paid again", shaft->Id());
        co_return;
    }
    // The mark must be made before the moves below empty the pointer. As a local of this coroutine
    // it lasts until the awaited flow has ended, popups included.
    const shaft_activation_detail::RunningShaft running(running_, lifetime_, shaft.get());
    if (events::EventsService::IsMainMode()) {
        co_await ActivateInMainMode(std::move(shaft), std::move(chestId));
    } else {
        co_await ActivateInEventMode(std::move(shaft), std::move(chestId));
    }
}

// Ends in one of three ways: no view for an empty or unknown id, the granted chest's view, or an
// exception. Callers treat "no view" as a reason to go on and an exception as a reason to stop.
// Without an Exists callback the id goes to AddResources unchecked.
std::optional<chestinfo::ChestGrants::View> ShaftActivationService::Pay(const std::string& chestId) {
    if (chestId.empty()) {
        return std::nullopt;
    }
    if (chests_.Exists && !chests_.Exists(chestId)) {
        // A content error must not keep the player from going on.
        platform::log::Logger::Error(
            "ShaftActivation> No chest \"{}\" in the mode's chests; the shaft is activated without it",
            chestId);
        return std::nullopt;
    }
    // Throws instead of returning nothing, because returning nothing would activate the shaft
    // without the chest it is owed.
    if (!chests_.AddResources) {
        throw std::logic_error("no chest service to pay \"" + chestId + "\"");
    }
    return chests_.AddResources(chestId, ::tobrins::common::ChestSource::Shaft);
}

// Changes the shaft without dispatching anything, which lets event mode put its popups between the
// change and Announce. The flag goes last, so that code finding the shaft active also finds level
// 1 and an empty fill.
void ShaftActivationService::Activate(field::Shaft& shaft) {
    shaft.SetFillRatio(0.0f);
    shaft.SetLevel(1);
    shaft.SetIsActivated(true);
}

// The two try blocks are separate so that a failing dispatch still leaves the promotions their
// trigger. Neither failure reaches the caller, which goes on to the chest popup.
void ShaftActivationService::Announce(const std::shared_ptr<field::Shaft>& shaft) {
    // The shaft is the player's from here on: a listener that fails must not hide it from the others.
    try {
        entityStateChanged_.Dispatch(shaft);
    } catch (...) {
        platform::log::Logger::Error("ShaftActivation> Announcing the activated shaft {} failed: {}",
                                     shaft->Id(), platform::log::ExceptionMessage(std::current_exception()));
    }
    try {
        promotions_.ShaftActivated(*shaft);
    } catch (...) {
        platform::log::Logger::Error("ShaftActivation> The promotions' shaft trigger failed: {}",
                                     platform::log::ExceptionMessage(std::current_exception()));
    }
}

// Completes at once without a chest or a popup callback. A popup error is swallowed, so the caller
// still gets to its afterRewarded_ signal.
platform::task::Task<> ShaftActivationService::ShowChest(std::optional<chestinfo::ChestGrants::View> chest) {
    if (!chest.has_value() || !chests_.ShowOpenChestPopup) {
        co_return;
    }
    try {
        co_await chests_.ShowOpenChestPopup(std::move(*chest));
    } catch (...) {
        // The chest was paid before it was shown.
        platform::log::Logger::Error("ShaftActivation> The chest popup failed: {}",
                                     platform::log::ExceptionMessage(std::current_exception()));
    }
}

platform::task::Task<> ShaftActivationService::ActivateInMainMode(std::shared_ptr<field::Shaft> shaft,
                                                                  std::string chestId) {
    std::optional<chestinfo::ChestGrants::View> chest;
    try {
        chest = Pay(chestId);
    } catch (...) {
        platform::log::Logger::Error(
            "ShaftActivation> The chest \"{}\" of the shaft {} could not be granted; the shaft stays as it "
            "was: {}",
            chestId, shaft->Id(), platform::log::ExceptionMessage(std::current_exception()));
        co_return;
    }
    Activate(*shaft);
    Announce(shaft);

    // Taken before the await and kept in the coroutine's frame, so it can be tested without
    // touching a service that may be gone.
    const std::weak_ptr<const int> alive = lifetime_;
    co_await ShowChest(std::move(chest));
    if (alive.expired()) {
        co_return;
    }
    // Also reached without a chest or after a failed chest popup, but not after a failed payment,
    // which returned above.
    afterRewarded_.OnNext(platform::reactive::Unit{});
}

platform::task::Task<> ShaftActivationService::ActivateInEventMode(std::shared_ptr<field::Shaft> shaft,
                                                                   std::string chestId) {
    static const std::vector<std::string> noCards;
    // Without a callback or a running config the list is empty, and the flow still pays and
    // activates.
    const config::EventCardUnlockConfig* config = cardUnlock_ ? cardUnlock_() : nullptr;
    unlock::EventCardsUnlock cards(cards_.CardContainer(),
                                   config != nullptr ? config->GetUnlockedCards(shaft->Type()) : noCards);
    std::optional<chestinfo::ChestGrants::View> chest;
    try {
        chest = Pay(chestId);
    } catch (...) {
        cards.Revert();
        platform::log::Logger::Error(
            "ShaftActivation> The chest \"{}\" of the shaft {} could not be granted; its cards are locked "
            "again "
            "and the shaft stays as it was: {}",
            chestId, shaft->Id(), platform::log::ExceptionMessage(std::current_exception()));
        co_return;
    }
    // Changed now, announced once the player has seen the new cards.
    Activate(*shaft);

    const std::weak_ptr<const int> alive = lifetime_;
    // A failed card popup does not stop the flow: the shaft is already changed and must still be
    // announced. The handler tests alive first, so a service that is gone ends the flow without a
    // log line.
    try {
        co_await unlock::EventCardsUnlock::ShowAndAwaitClosed(popups_, cards.Unlocked());
    } catch (...) {
        if (alive.expired()) {
            co_return;
        }
        platform::log::Logger::Error("ShaftActivation> The new-card popups of the shaft {} failed: {}",
                                     shaft->Id(), platform::log::ExceptionMessage(std::current_exception()));
    }
    if (alive.expired()) {
        co_return;
    }
    Announce(shaft);

    co_await ShowChest(std::move(chest));
    if (alive.expired()) {
        co_return;
    }
    afterRewarded_.OnNext(platform::reactive::Unit{});
}

}  // namespace tobrins::ui::popup::shaftactivate
