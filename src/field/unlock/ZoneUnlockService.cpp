#include "field/unlock/ZoneUnlockService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "config/EventCardUnlockConfig.h"
#include "events/EventsService.h"
#include "field/EntityStateChanged.h"
#include "field/Gate.h"
#include "field/ICardsResourceProvider.h"
#include "field/ZonesService.h"
#include "field/unlock/RunningFlowMark.h"
#include "field/unlock/UnlockChest.h"
#include "meta/cards/EventCardsUnlock.h"
#include "platform/log/ExceptionMessage.h"
#include "platform/log/Logger.h"

namespace tobrins::field::unlock {

namespace zone_unlock_detail {

using RunningGate = RunningFlowMark<Gate>;

}  // namespace zone_unlock_detail

ZoneUnlockService::ZoneUnlockService(ShowNewCards showNewCards, ZonesService& zones,
                                     EntityStateChanged& entityStateChanged, meta::chests::ChestGrants chests,
                                     ICardsResourceProvider& cards,
                                     std::function<const config::EventCardUnlockConfig*()> cardUnlock)
    : showNewCards_(std::move(showNewCards)),
      zones_(zones),
      entityStateChanged_(entityStateChanged),
      chest_(std::move(chests), "ZoneUnlock"),
      cards_(cards),
      cardUnlock_(std::move(cardUnlock)) {}

ZoneUnlockService::~ZoneUnlockService() = default;

platform::task::Task<> ZoneUnlockService::OnUnlockClick(std::shared_ptr<Gate> gate) {
    if (gate == nullptr) {
        co_return;
    }
    if (gate->IsActivated() || std::find(running_.begin(), running_.end(), gate.get()) != running_.end()) {
        platform::log::Logger::Warning(
            "ZoneUnlock> The gate {} is already being opened; nothing is paid again", gate->Id());
        co_return;
    }
    const zone_unlock_detail::RunningGate running(running_, lifetime_, gate.get());
    co_await Unlock(std::move(gate), events::EventsService::IsMainMode());
}

void ZoneUnlockService::Announce(const std::shared_ptr<Gate>& gate) {
    // The zone is the player's from here on: a listener that fails must not keep it from the others.
    try {
        entityStateChanged_.Dispatch(gate);
    } catch (...) {
        platform::log::Logger::Error("ZoneUnlock> Announcing the opened gate {} failed: {}", gate->Id(),
                                     platform::log::ExceptionMessage(std::current_exception()));
    }
}

platform::task::Task<> ZoneUnlockService::Unlock(std::shared_ptr<Gate> gate, bool isMainMode) {
    // Read before the gate changes: the opening marks it open.
    const std::optional<ZoneData> next = zones_.GetNextZone();
    if (!next.has_value()) {
        platform::log::Logger::Error("ZoneUnlock> No closed zone is left for the gate {}; nothing is opened",
                                     gate->Id());
        co_return;
    }
    static const std::vector<std::string> noCards;
    const config::EventCardUnlockConfig* config = !isMainMode && cardUnlock_ ? cardUnlock_() : nullptr;
    meta::cards::EventCardsUnlock cards(
        cards_.CardContainer(), config != nullptr ? config->GetUnlockedCards(next->ZoneNumber) : noCards);
    std::optional<meta::chests::ChestOpenData> chest;
    try {
        chest =
            chest_.Pay(next->Info.ChestId, ::tobrins::common::ChestSource::Gate, "the zone opens without it");
    } catch (...) {
        cards.Revert();
        platform::log::Logger::Error(
            "ZoneUnlock> The chest \"{}\" of the zone {} could not be granted; the gate {} stays closed: {}",
            next->Info.ChestId, next->ZoneNumber, gate->Id(),
            platform::log::ExceptionMessage(std::current_exception()));
        co_return;
    }

    // Open in the records before anything is awaited: a scene that goes while the popups are up
    // keeps the gate open with the chest it paid for (the next level load takes it off the
    // field), and no later tap pays again. The field hears of it once the popups are closed.
    gate->SetIsActivated(true);

    const std::weak_ptr<const int> alive = lifetime_;
    if (!isMainMode) {
        try {
            if (showNewCards_ && !cards.Unlocked().empty()) {
                co_await showNewCards_(cards.Unlocked());
            }
        } catch (...) {
            if (alive.expired()) {
                co_return;
            }
            platform::log::Logger::Error("ZoneUnlock> The new-card popups of the zone {} failed: {}",
                                         next->ZoneNumber,
                                         platform::log::ExceptionMessage(std::current_exception()));
        }
        if (alive.expired()) {
            co_return;
        }
    }
    Announce(gate);

    co_await chest_.Show(std::move(chest));
    if (alive.expired()) {
        co_return;
    }
    afterRewarded_.OnNext(platform::reactive::Unit{});
}

}  // namespace tobrins::field::unlock
