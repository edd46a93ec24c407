#pragma once

#include <cstdint>
#include <functional>

#include "events/RewardsForKeysService.h"
#include "platform/reactive/Observable.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/gamehud/IResourceWindowController.h"
#include "ui/window/resourceview/MainResourceWindowController.h"

namespace tobrins::events {
class EventRatingService;
}
namespace tobrins::userdata {
class IKeyResourceProvider;
}

namespace tobrins::ui::window::resourceview::event {

class EventResourceWindowProvider;

// Drives a live event's resource bar: the five counters as in the main game, the key track (the
// keys collected up to the current level and the next key's reward) and the player's place in
// the rating. The track and the rating show only while nothing covers the HUD.
class EventResourceWindowController final : public gamehud::IResourceWindowController {
public:
    struct Sources {
        userdata::IKeyResourceProvider& keys;
        ::tobrins::events::RewardsForKeysService& rewardsForKeys;
        ::tobrins::events::EventRatingService& rating;
        // The player's 0-based level in the event.
        std::function<std::int32_t()> level;
        // The end of the available event, Unix seconds.
        std::function<std::int64_t()> eventEndDate;
        // Each level start, replayed to a new subscriber.
        platform::reactive::Observable<std::int32_t> levelStarted;
    };

    EventResourceWindowController(ResourceWindowMethods& methods,
                                  MainResourceWindowController::Resources resources, Sources sources,
                                  WindowController& windows, popup::PopupController& popups,
                                  meta::piggybank::PiggyBankService& piggyBank);

    // A bar window of another kind is logged and left unbound.
    platform::task::Task<> Show() override;
    void ForceUpdate() override;

    EventResourceWindowProvider* Window() const;

private:
    platform::task::Task<> StartKeyTrack();
    void UpdateKeysData();
    void UpdateEventPieces();

    ResourceWindowMethods& methods_;
    MainResourceWindowController::Resources resources_;
    Sources sources_;
    WindowController& windows_;
    popup::PopupController& popups_;
    meta::piggybank::PiggyBankService& piggyBank_;
    platform::ui::ComponentRef<EventResourceWindowProvider> window_;
    ::tobrins::events::RewardsForKeysService::RewardsByLevel rewardsForKeyData_;
};

}  // namespace tobrins::ui::window::resourceview::event
