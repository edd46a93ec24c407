#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/EventType.h"
#include "events/EventInfo.h"
#include "events/RatingData.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "ui/window/events/EventRatingData.h"
#include "ui/window/events/IEventRatingWindowController.h"

namespace tobrins::events {
class EventRatingService;
class EventsService;
class RewardsForKeysService;
}  // namespace tobrins::events
namespace tobrins::userdata {
class ICrownResourceProvider;
class IKeyResourceProvider;
}  // namespace tobrins::userdata
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::window::events {

class EventRatingWindowProvider;

// Opens the live event's rating window and keeps it in step: every change of the event state, the
// rotation, the keys or the rating renders it again on the tab that is open. Its claim reports the
// end of the event to the rating server and pays the rewards; its start button enters the event.
//
// A controller lives with its window: what it needs is shared with the window's subscriptions, so
// the caller may drop it once the window is open.
class EventRatingWindowController final : public IEventRatingWindowController {
public:
    struct Services {
        WindowController& windows;
        popup::PopupController& popups;
        tobrins::events::EventsService& events;
        tobrins::events::EventRatingService& rating;
        tobrins::events::RewardsForKeysService& rewardsForKeys;
        tobrins::userdata::IKeyResourceProvider& keys;
        tobrins::userdata::ICrownResourceProvider& crowns;
    };

    // What the window reads or starts elsewhere, answered by the game scene's root.
    struct Reads {
        // The rating client: its own state (not the scene's copy), the report of the event's end,
        // the resend of a report that failed, and a refresh of the leaderboard.
        std::function<tobrins::events::RatingState()> clientRatingState;
        std::function<platform::task::Task<bool>()> reportEventFinish;
        std::function<void()> queueEventFinishResend;
        std::function<void()> forceRatingUpdate;
        // The cover over the interface while the report waits.
        std::function<void()> registerBlackout;
        std::function<void()> unregisterBlackout;
        // Pays the key and crown rewards and shows them; true when the crown rewards were paid.
        std::function<platform::task::Task<bool>()> giveRewards;
        // Closes the ended event once everything was paid; started, not awaited.
        std::function<void()> onRewardsClaimed;
        // Enters the available event; started, not awaited.
        std::function<void()> runAvailableEvent;
        std::function<std::vector<EventRatingLeaderData>()> leaderData;
        // Whether the event's reward tables are known yet (its difficulty is chosen); without it the
        // window shows no brackets and no key rows. Unset: known.
        std::function<bool()> rewardTablesKnown;
        std::function<float()> magicBonus;
        std::function<std::int32_t()> availabilityLevel;
        // The calendar's entry of an event id; none when the calendar does not know it.
        std::function<std::optional<tobrins::events::EventInfo>(const std::string&)> eventInfo;
        // The division code of an event the calendar knows.
        std::function<std::string(const tobrins::events::EventInfo&)> divisionNumber;
        platform::reactive::Observable<platform::reactive::Unit> rotationSet;
        platform::reactive::Observable<platform::reactive::Unit> oldRotationSet;
    };

    EventRatingWindowController(Services services, Reads reads);
    ~EventRatingWindowController() override;
    EventRatingWindowController(const EventRatingWindowController&) = delete;
    EventRatingWindowController& operator=(const EventRatingWindowController&) = delete;

    // Completes once the window is open and rendered for the first time (its key rows may come a
    // frame later).
    platform::task::Task<> Show(bool openCrownSection) override;

    EventRatingWindowProvider* Window() const;

    // "{balance version}-{first three letters of the event type}-{complexity id}-{coolness}-{rotation
    // id or v0}".
    static std::string ComposeDivisionNumber(const std::string& balanceVersion,
                                             tobrins::common::EventType eventType,
                                             const std::string& complexityId, std::int32_t coolness,
                                             const std::optional<std::string>& rotationId);

private:
    struct State;

    std::shared_ptr<State> state_;
};

}  // namespace tobrins::ui::window::events
