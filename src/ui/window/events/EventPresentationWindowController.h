#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/EventRewardsForKeyData.h"
#include "events/EventState.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/task/Task.h"
#include "ui/window/events/IEventPresentationWindowController.h"

namespace tobrins::config {
class EventGlobalConfig;
}
namespace tobrins::events {
struct EventInfo;
class IEventCalendar;
}  // namespace tobrins::events
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::window::events {

class EventPresentationWindow;

// Presents the available live event and follows its state while the window is open: every change
// draws the window again; an event that waits for its rewards hands over to the rating window.
// One controller per opening; its window keeps it.
class EventPresentationWindowController final
    : public IEventPresentationWindowController,
      public std::enable_shared_from_this<EventPresentationWindowController> {
public:
    static constexpr std::string_view LowLevelToken = "BottomPanel_EventButton_LowLevelText";
    static constexpr std::string_view StartsSoonToken = "EventIntroWindow_FakeBtnText";
    // Shown as the event's description when the calendar holds no event at all.
    static constexpr std::string_view NoEventsToken = "event_tooltip_None";
    // The key rewards the window previews at most.
    static constexpr std::size_t PreviewCount = 3;

    // Level number to the numbers (from 1) of its key thresholds.
    using KeyThresholds = platform::json::OrderedMap<std::int32_t, std::vector<std::int32_t>>;
    using KeyRows = std::vector<tobrins::events::EventRewardsForKeyData>;

    struct Services {
        WindowController& windows;
        popup::PopupController& popups;
        // The events calendar, ordered by start date.
        const tobrins::events::IEventCalendar& calendar;
        platform::reactive::ReadOnlyReactiveProperty<tobrins::events::EventState> eventState;
        std::function<std::string()> availableEventId;
        // The loaded event's global config; none when it is not loaded.
        std::function<const config::EventGlobalConfig*()> eventGlobalConfig;
        std::function<bool()> isJettonsLocked;
        std::function<platform::numeric::BigInteger()> jettons;
        // The key table's levels (from 1) with their thresholds.
        std::function<std::map<std::int32_t, std::vector<std::int32_t>>()> allKeysIndexes;
        // The rows of the picked thresholds, in the map's order.
        std::function<platform::task::Task<KeyRows>(KeyThresholds)> createRewardsForKeyData;
        // Enters the available event; started, not awaited.
        std::function<void()> runAvailableEvent;
    };

    explicit EventPresentationWindowController(Services services);
    ~EventPresentationWindowController() override;

    // Only the source is used: the window has no close-button or page choice.
    platform::task::Task<> Show(bool closeButtonState, int horizontalIndex, WindowSource source) override;

    // The highest key thresholds, at most `count`: from the last level down, and in each level from
    // its last threshold down; each the threshold itself, as the key table names it.
    static KeyThresholds PickTopThresholds(const std::map<std::int32_t, std::vector<std::int32_t>>& levels,
                                           std::size_t count);

private:
    void UpdateView(tobrins::events::EventState state);
    std::string GetInactiveButtonText(tobrins::events::EventState state,
                                      const tobrins::events::EventInfo& info) const;
    void OnPlay();
    void OnMore();
    void OnJettonsHelp();
    void OpenRatingWindow(bool openCrownSection);
    platform::task::Task<> UpdateRewards();
    // The window while it is alive.
    EventPresentationWindow* Window() const;

    Services services_;
    EventPresentationWindow* window_ = nullptr;
    std::weak_ptr<platform::engine::GameObject> windowObject_;
    platform::reactive::CompositeDisposable disposable_;
    platform::reactive::Disposable closeSubscription_;
};

}  // namespace tobrins::ui::window::events
