#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "events/RewardsForKeysService.h"
#include "platform/reactive/Observable.h"
#include "platform/task/Task.h"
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
        tobrins::userdata::IKeyResourceProvider& keys;
        tobrins::events::RewardsForKeysService& rewardsForKeys;
        tobrins::events::EventRatingService& rating;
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
                                  tobrins::meta::piggybank::PiggyBankService& piggyBank);
    // The bar keeps its bindings; it only forgets this controller.
    ~EventResourceWindowController() override;
    EventResourceWindowController(const EventResourceWindowController&) = delete;
    EventResourceWindowController& operator=(const EventResourceWindowController&) = delete;

    // A bar window of another kind is logged and left unbound.
    platform::task::Task<> Show() override;
    void ForceUpdate() override;

    EventResourceWindowProvider* Window() const;

private:
    // What the bar's subscriptions read, shared with them: the factory's caller may drop the
    // controller once the bar is open, and the bindings live with the window.
    struct Binding;

    ResourceWindowMethods& methods_;
    meta::piggybank::PiggyBankService& piggyBank_;
    std::shared_ptr<Binding> binding_;
};

}  // namespace tobrins::ui::window::resourceview::event
