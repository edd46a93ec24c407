#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "common/ShaftType.h"
#include "meta/cards/ICardsUnlockChecker.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/reactive/Unit.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/ResourceData.h"

namespace tobrins::config {
struct EventCardUnlockConfig;
}  // namespace tobrins::config

namespace tobrins::meta::cards {

// In event mode, the cards of the zones opened so far and of the activated shafts, once per scene,
// when the scene's zones are first built.
class EventCardsUnlockChecker final : public ICardsUnlockChecker {
public:
    // What the check reads of the scene; each is asked when the zones are built.
    struct Sources {
        // The zones of the level have been built (the zones service).
        platform::reactive::Observable<platform::reactive::Unit> zoneDataFilled;
        // The number of the topmost open zone.
        std::function<std::int32_t()> topmostZoneNumber;
        // The kinds of the level's activated shafts, in the level's order.
        std::function<std::vector<common::ShaftType>()> activatedShafts;
        // The event's card unlock config; null when the event has none.
        std::function<const config::EventCardUnlockConfig*()> cardUnlock;
    };

    // resources: the mode's resource record (its cards).
    EventCardsUnlockChecker(Sources sources, userdata::IUserDataProxy<userdata::ResourceData>& resources);

    void Initialize() override;

private:
    void UnlockCards();

    Sources sources_;
    userdata::IUserDataProxy<userdata::ResourceData>& resources_;
    platform::reactive::SerialDisposable subscription_;
};

}  // namespace tobrins::meta::cards
