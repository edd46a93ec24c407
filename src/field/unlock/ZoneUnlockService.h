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
class Gate;
class ICardsResourceProvider;
class ZonesService;
}  // namespace tobrins::field

namespace tobrins::field::unlock {

// Opens the next zone on the player's word: activates its gate and pays the zone's chest; the zone
// unlock popup asks for it, and the popups it shows on the way are handed in. In a live
// event the event's cards of the zone are unlocked first, so that the chest can already drop them,
// and the gate goes only once the player has seen their popups.
//
// Paying is all or nothing: the cards are unlocked and the chest granted before the gate changes,
// and a chest that cannot be granted takes the cards back and leaves the gate as it was. Once the
// chest is the player's the gate is activated at once, before any popup is awaited, whatever the
// popups after it do or whether the scene lasts until they close; the field hears of the opening
// after the new-card popups. A zone whose chest the mode does not have is logged and opens without
// one. A gate already activated, or one whose unlock is still running, is not paid again.
class ZoneUnlockService {
public:
    // cardUnlock: the running event's card unlocks (none in the main game).
    ZoneUnlockService(ShowNewCards showNewCards, ZonesService& zones, EntityStateChanged& entityStateChanged,
                      meta::chests::ChestGrants chests, ICardsResourceProvider& cards,
                      std::function<const config::EventCardUnlockConfig*()> cardUnlock);
    ZoneUnlockService(const ZoneUnlockService&) = delete;
    ZoneUnlockService& operator=(const ZoneUnlockService&) = delete;
    ~ZoneUnlockService();

    // Failures end the flow with a log line; the task itself does not fail.
    platform::task::Task<> OnUnlockClick(std::shared_ptr<Gate> gate);

    // Once per unlock, after its chest popup has closed.
    platform::reactive::Observable<platform::reactive::Unit> AfterRewarded() const { return afterRewarded_; }

private:
    platform::task::Task<> Unlock(std::shared_ptr<Gate> gate, bool isMainMode);
    // Tells the field the gate is open, which takes it off the field.
    void Announce(const std::shared_ptr<Gate>& gate);

    ShowNewCards showNewCards_;
    ZonesService& zones_;
    EntityStateChanged& entityStateChanged_;
    UnlockChest chest_;
    ICardsResourceProvider& cards_;
    std::function<const config::EventCardUnlockConfig*()> cardUnlock_;
    std::vector<const Gate*> running_;
    platform::reactive::Subject<platform::reactive::Unit> afterRewarded_;
    // Expires with the service: a flow resumed after the scene has gone stops there.
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace tobrins::field::unlock
