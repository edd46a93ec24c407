/*
 * Takes a tapped shaft through one coroutine flow: refuse repeats, pay the chest, change the
 * shaft, tell the listeners, show the chest popup, then publish afterRewarded_. The main-mode and
 * event-mode variants differ in that the latter unlocks cards before paying and waits for their
 * popups before announcing. Both change the shaft before their first wait, and after each wait
 * they check lifetime_ before touching the service again.
 */
#include "field/unlock/ShaftActivationService.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "common/ShaftType.h"
#include "config/EventCardUnlockConfig.h"
#include "events/EventsService.h"
#include "field/EntityStateChanged.h"
#include "field/ICardsResourceProvider.h"
#include "field/Shaft.h"
#include "field/unlock/RunningFlowMark.h"
#include "field/unlock/UnlockChest.h"
#include "meta/cards/EventCardsUnlock.h"
#include "platform/log/ExceptionMessage.h"
#include "platform/log/Logger.h"

namespace tobrins::field::unlock {

namespace shaft_activation_detail {

using RunningShaft = RunningFlowMark<Shaft>;

}  // namespace shaft_activation_detail

ShaftActivationService::ShaftActivationService(
    std::function<const config::EventCardUnlockConfig*()> cardUnlock, EntityStateChanged& entityStateChanged,
    ShowNewCards showNewCards, meta::chests::ChestGrants chests,
    std::function<void(const Shaft& shaft)> shaftActivated, ICardsResourceProvider& cards)
    : cardUnlock_(std::move(cardUnlock)),
      entityStateChanged_(entityStateChanged),
      showNewCards_(std::move(showNewCards)),
      chest_(std::move(chests), "ShaftActivation"),
      shaftActivated_(std::move(shaftActivated)),
      cards_(cards) {}

// lifetime_ is declared last and so destroyed first: the flows' weak pointers expire before
// running_ and the other members go.
ShaftActivationService::~ShaftActivationService() = default;

platform::task::Task<> ShaftActivationService::OnActivateClicked(std::shared_ptr<Shaft> shaft,
                                                                 std::string chestId) {
    if (shaft == nullptr) {
        co_return;
    }
    // IsActivated turns true only partway through a flow, so running_ covers the stretch before
    // that.
    if (shaft->IsActivated() || std::find(running_.begin(), running_.end(), shaft.get()) != running_.end()) {
        platform::log::Logger::Warning(
            "ShaftActivation> The shaft {} is already activated; nothing is paid again", shaft->Id());
        co_return;
    }
    // Lives in this coroutine's frame until the awaited flow ends. After a chest that could not be
    // granted the mark goes as well, and since the shaft is still inactive, a later call can try
    // again. It only compares the pointer, so moving shaft on below does it no harm.
    const shaft_activation_detail::RunningShaft running(running_, lifetime_, shaft.get());
    if (events::EventsService::IsMainMode()) {
        co_await ActivateInMainMode(std::move(shaft), std::move(chestId));
    } else {
        co_await ActivateInEventMode(std::move(shaft), std::move(chestId));
    }
}

// Changes the shaft without dispatching anything; that is left to Announce, which lets the event
// flow put the card popups in between.
void ShaftActivationService::Activate(Shaft& shaft) {
    shaft.SetFillRatio(0.0f);
    shaft.SetLevel(1);
    shaft.SetIsActivated(true);
}

void ShaftActivationService::Announce(const std::shared_ptr<Shaft>& shaft) {
    // The shaft is the player's from here on: a listener that fails must not hide it from the others.
    try {
        entityStateChanged_.Dispatch(shaft);
    } catch (...) {
        platform::log::Logger::Error("ShaftActivation> Announcing the activated shaft {} failed: {}",
                                     shaft->Id(), platform::log::ExceptionMessage(std::current_exception()));
    }
    // A try block of its own, so this callback runs even when the dispatch above has thrown.
    try {
        if (shaftActivated_) {
            shaftActivated_(*shaft);
        }
    } catch (...) {
        platform::log::Logger::Error("ShaftActivation> The promotions' shaft trigger failed: {}",
                                     platform::log::ExceptionMessage(std::current_exception()));
    }
}

platform::task::Task<> ShaftActivationService::ActivateInMainMode(std::shared_ptr<Shaft> shaft,
                                                                  std::string chestId) {
    std::optional<meta::chests::ChestOpenData> chest;
    try {
        chest =
            chest_.Pay(chestId, ::tobrins::common::ChestSource::Shaft, "the shaft is activated without it");
    } catch (...) {
        platform::log::Logger::Error(
            "ShaftActivation> The chest \"{}\" of the shaft {} could not be granted; the shaft stays as it "
            "was: {}",
            chestId, shaft->Id(), platform::log::ExceptionMessage(std::current_exception()));
        co_return;
    }
    Activate(*shaft);
    Announce(shaft);

    // Copied into the coroutine's frame, because lifetime_ itself cannot be read once the service
    // is gone.
    const std::weak_ptr<const int> alive = lifetime_;
    co_await chest_.Show(std::move(chest));
    if (alive.expired()) {
        co_return;
    }
    // Reached without a chest and after a failed popup too, as Show returns at once for none and
    // logs a failure instead of throwing.
    afterRewarded_.OnNext(platform::reactive::Unit{});
}

platform::task::Task<> ShaftActivationService::ActivateInEventMode(std::shared_ptr<Shaft> shaft,
                                                                   std::string chestId) {
    static const std::vector<std::string> noCards;
    // With no callback or no running config the list is empty: nothing is unlocked, the popups
    // below are skipped and the flow goes on to the chest.
    const config::EventCardUnlockConfig* config = cardUnlock_ ? cardUnlock_() : nullptr;
    meta::cards::EventCardsUnlock cards(
        cards_.CardContainer(), config != nullptr ? config->GetUnlockedCards(shaft->Type()) : noCards);
    std::optional<meta::chests::ChestOpenData> chest;
    try {
        chest =
            chest_.Pay(chestId, ::tobrins::common::ChestSource::Shaft, "the shaft is activated without it");
    } catch (...) {
        // The cards were unlocked ahead of the payment, so a failed one has to undo them before
        // the flow ends.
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
    try {
        if (showNewCards_ && !cards.Unlocked().empty()) {
            co_await showNewCards_(cards.Unlocked());
        }
    } catch (...) {
        // A popup that fails because the scene went away ends the flow quietly; with the service
        // still there, the failure is logged and the announcement follows.
        if (alive.expired()) {
            co_return;
        }
        platform::log::Logger::Error("ShaftActivation> The new-card popups of the shaft {} failed: {}",
                                     shaft->Id(), platform::log::ExceptionMessage(std::current_exception()));
    }
    // Announce uses the service's members, so it must not run after the service has gone. The
    // shaft then stays activated with its chest paid, and only the announcement and the chest
    // popup are dropped.
    if (alive.expired()) {
        co_return;
    }
    Announce(shaft);

    co_await chest_.Show(std::move(chest));
    if (alive.expired()) {
        co_return;
    }
    afterRewarded_.OnNext(platform::reactive::Unit{});
}

}  // namespace tobrins::field::unlock
