/*
 * Opens the event window, wires its buttons and redraws it each time the event state changes. Show
 * stores the window and subscribes; from then on UpdateView picks the button, timer and texts for
 * the state and starts UpdateRewards, which fills in the key rewards once they have loaded. The
 * click and state subscriptions share one composite, and disposing it, on close or after play,
 * stops the window from reacting. The window can go away at any time, so code that runs later asks
 * Window() for it again instead of trusting the stored pointer.
 */
#include "ui/window/events/EventPresentationWindowController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "common/Locale.h"
#include "common/UILocale.h"
#include "config/EventGlobalConfig.h"
#include "events/EventInfo.h"
#include "events/IEventCalendar.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"
#include "ui/popup/jettonsshop/EventJettonsHelpPopupController.h"
#include "ui/window/WindowController.h"
#include "ui/window/events/EventPresentationWindow.h"
#include "ui/window/events/EventRemainingTimeView.h"
#include "ui/window/events/IEventRatingWindowController.h"
#include "ui/window/events/KeyRewardElement.h"

namespace tobrins::ui::window::events {

namespace presentationcontroller {

// Falls back to the token itself while no locale is set, so a label shows its key rather than
// nothing.
std::string Translate(std::string_view token) {
    const tobrins::common::Locale* locale = tobrins::common::UILocale::CurrentLocale();
    return locale != nullptr ? locale->GetLocale(token) : std::string(token);
}

}  // namespace presentationcontroller

using tobrins::events::EventState;

// Services holds references to the window controller, the popup controller and the calendar, so
// these must outlive this object. Its function members may be empty; each one is tested before it
// is called.
EventPresentationWindowController::EventPresentationWindowController(Services services)
    : services_(std::move(services)) {}

// The handlers capture a bare this, so none of them may stay subscribed past this point.
EventPresentationWindowController::~EventPresentationWindowController() {
    closeSubscription_.Dispose();
    disposable_.Dispose();
}

EventPresentationWindow* EventPresentationWindowController::Window() const {
    const auto object = windowObject_.lock();
    // The order of the tests matters: window_ is a raw pointer and may be touched only after the
    // weak reference has shown that its object still exists.
    if (object == nullptr || object->IsDestroyed() || window_ == nullptr || window_->IsDestroyed()) {
        return nullptr;
    }
    return window_;
}

platform::task::Task<> EventPresentationWindowController::Show(bool, int, WindowSource source) {
    // The window keeps this controller; the coroutine keeps it until the window has it.
    const auto self = shared_from_this();
    EventPresentationWindow* window =
        co_await services_.windows.ShowWindowOfType<EventPresentationWindow>(source);
    if (window == nullptr) {
        co_return;
    }
    window_ = window;
    windowObject_ = window->Owner().Weak();
    // The window can be destroyed between being shown and this point; wiring it then would only
    // leave subscriptions to a dead object.
    if (window->IsDestroyed()) {
        co_return;
    }
    window->SetController(self);

    if (auto* play = window->PlayButton()) {
        disposable_.Add(play->OnClick().Subscribe([this](const platform::reactive::Unit&) { OnPlay(); }));
    }
    if (auto* more = window->MoreButton()) {
        disposable_.Add(more->OnClick().Subscribe([this](const platform::reactive::Unit&) { OnMore(); }));
    }
    if (auto* help = window->JettonsHelpButton()) {
        disposable_.Add(
            help->OnClick().Subscribe([this](const platform::reactive::Unit&) { OnJettonsHelp(); }));
    }
    // Kept outside disposable_ because its handler disposes that composite; as a member of it, the
    // subscription would be disposing itself while running.
    closeSubscription_ =
        window->CloseStream().Subscribe([this](const WindowCloseReason&) { disposable_.Dispose(); });
    // Subscribed last: UpdateView needs window_ and windowObject_, so a state delivered during the
    // subscription already finds them set.
    disposable_.Add(services_.eventState.Subscribe([this](const EventState& state) { UpdateView(state); }));
}

void EventPresentationWindowController::UpdateView(EventState state) {
    EventPresentationWindow* window = Window();
    if (window == nullptr) {
        return;
    }
    // Stopped before the state is looked at, because some branches below start no timer and the
    // old countdown would otherwise run on.
    if (auto* timer = window->RemainingTimeView()) {
        timer->StopRemainingTimer();
    }
    if (state == EventState::ClaimRewards) {
        // The rating window is asked for, with its crown section, before this one closes. The
        // return keeps the rest of the method from drawing into the closing window.
        OpenRatingWindow(true);
        window->Close(WindowCloseReason::EventClaimRewards);
        return;
    }
    if (state == EventState::NoAvailableEvents) {
        const auto& events = services_.calendar.Events();
        // An empty calendar still gets the no-events picture: there is simply no event to name.
        const tobrins::common::EventType type =
            events.empty() ? tobrins::common::EventType::None : events.front().ResourceId;
        window->SetNoAvailableEventsState(type, presentationcontroller::Translate(StartsSoonToken));
        return;
    }

    const std::string eventId = services_.availableEventId ? services_.availableEventId() : std::string();
    tobrins::events::EventInfo info;
    // This lookup and the config check below come before any drawing. When either fails, the
    // window keeps its previous picture and buttons, with the remaining-time timer stopped.
    if (!services_.calendar.TryGetEventInfo(eventId, info)) {
        platform::log::Logger::Error("Event Config not fount: {}", eventId);
        return;
    }
    const config::EventGlobalConfig* global =
        services_.eventGlobalConfig ? services_.eventGlobalConfig() : nullptr;
    if (global == nullptr) {
        platform::log::Logger::Error("EventGlobalConfig not found");
        return;
    }
    // A window that showed the no-events state before gets its timer and more button back.
    if (auto* timer = window->RemainingTimeView()) {
        timer->Owner().SetActive(true);
    }
    if (auto* more = window->MoreButton()) {
        more->Owner().SetActive(true);
    }
    EventRemainingTimeView* timer = window->RemainingTimeView();
    // A player below the required level still sees the running event's end, while a coming event
    // counts down to its start in two places, the remaining-time view and the start-countdown
    // text.
    switch (state) {
        case EventState::EventActiveButPlayerLevelIsLow:
            window->ShowInactiveButton(GetInactiveButtonText(state, info));
            if (timer != nullptr) {
                timer->RunEndInTimer(info.EndDate);
            }
            break;
        case EventState::ComingSoon:
            window->ShowInactiveButton(GetInactiveButtonText(state, info));
            if (timer != nullptr) {
                timer->RunStartsInTimer(info.StartDate);
            }
            window->RunEventStartTimer(info.StartDate);
            break;
        // Takes every state not handled above, not just ReadyToPlay; OnPlay checks the state again
        // on the click.
        default:
            window->ShowPlayButton();
            if (timer != nullptr) {
                timer->RunEndInTimer(info.EndDate);
            }
            break;
    }
    window->SetTexts(info.ResourceId);
    const auto& background = global->EventBackgroundImage.Get();
    window->SetBackground(background != nullptr ? std::optional<platform::assets::Sprite>(*background)
                                                : std::nullopt);
    // Without the lock service the jettons count as locked, and without the amount service they
    // count as zero.
    window->SetEventJettons(services_.isJettonsLocked ? services_.isJettonsLocked() : true,
                            services_.jettons ? services_.jettons() : platform::numeric::BigInteger(0));
    // Not awaited: the rest of the window is drawn at once and the reward rows follow when their
    // data arrives.
    UpdateRewards().Forget();
}

std::string EventPresentationWindowController::GetInactiveButtonText(
    EventState state, const tobrins::events::EventInfo& info) const {
    switch (state) {
        case EventState::EventActiveButPlayerLevelIsLow: {
            const tobrins::common::Locale* locale = tobrins::common::UILocale::CurrentLocale();
            if (locale == nullptr) {
                return std::string(LowLevelToken);
            }
            // The event's required level is passed as the text's argument, for example "12" for an
            // AvailabilityLevel of 12.
            return locale->GetLocale(LowLevelToken, {std::to_string(info.AvailabilityLevel)});
        }
        case EventState::ComingSoon:
            return presentationcontroller::Translate(StartsSoonToken);
        default:
            return {};
    }
}

void EventPresentationWindowController::OnPlay() {
    // The state may have changed since the button was drawn, so the current value decides and a
    // late click does nothing.
    if (services_.eventState.Value() != EventState::ReadyToPlay) {
        return;
    }
    if (services_.runAvailableEvent) {
        services_.runAvailableEvent();
    }
    // No state change may draw the window again while the mode switches.
    disposable_.Dispose();
}

void EventPresentationWindowController::OnMore() {
    OpenRatingWindow(false);
}

void EventPresentationWindowController::OpenRatingWindow(bool openCrownSection) {
    auto controller = services_.windows.CreateController<IEventRatingWindowController>();
    if (controller == nullptr) {
        platform::log::Logger::Warning(
            "EventPresentationWindow> No rating window is built; it is not opened");
        return;
    }
    // The controller is a parameter, not a capture: parameters are copied or moved into the
    // coroutine's frame and live until it ends, while captures would die with the lambda when this
    // method returns.
    auto show = [](std::shared_ptr<IEventRatingWindowController> held,
                   bool crowns) -> platform::task::Task<> { co_await held->Show(crowns); };
    show(std::move(controller), openCrownSection).Forget();
}

void EventPresentationWindowController::OnJettonsHelp() {
    auto controller =
        services_.popups.CreateController<popup::jettonsshop::EventJettonsHelpPopupController>();
    if (controller == nullptr) {
        return;
    }
    // Holds the popup's controller in the coroutine's frame until Show finishes, as
    // OpenRatingWindow does.
    auto show = [](std::shared_ptr<popup::jettonsshop::EventJettonsHelpPopupController> held)
        -> platform::task::Task<> { co_await held->Show(); };
    show(std::move(controller)).Forget();
}

// With levels 1: [1, 2] and 2: [3, 4] and a count of 3, level 2 gives 4 and 3, then level 1 gives
// 2, and the loops stop. The result is 2: [4, 3] and 1: [2].
EventPresentationWindowController::KeyThresholds EventPresentationWindowController::PickTopThresholds(
    const std::map<std::int32_t, std::vector<std::int32_t>>& levels, std::size_t count) {
    KeyThresholds picked;
    std::size_t taken = 0;
    // The number of levels serves as the highest level number, which relies on the keys running
    // from 1 without gaps.
    const auto levelCount = static_cast<std::int32_t>(levels.size());
    for (std::int32_t level = levelCount; level >= 1 && taken < count; --level) {
        const auto found = levels.find(level);
        if (found == levels.end()) {
            // The key table numbers its levels 1..L; a gap has no thresholds to offer.
            platform::log::Logger::Warning("EventPresentationWindow> The key table has no level {}", level);
            continue;
        }
        const auto thresholds = static_cast<std::int32_t>(found->second.size());
        // The threshold at each position, not the position itself: a key table whose thresholds are
        // not numbered 1..K has no line for a bare position.
        for (std::int32_t number = thresholds; number >= 1 && taken < count; --number) {
            // The entry for a level is created here, so a level with no thresholds leaves no empty
            // entry in the result.
            picked[level].push_back(found->second[static_cast<std::size_t>(number - 1)]);
            ++taken;
        }
    }
    return picked;
}

platform::task::Task<> EventPresentationWindowController::UpdateRewards() {
    // Both services are needed for a preview; without them the reward rows are left as they are.
    if (!services_.allKeysIndexes || !services_.createRewardsForKeyData) {
        co_return;
    }
    // Nobody holds the forgotten task's controller, so the coroutine keeps it alive across the
    // await below.
    const auto self = shared_from_this();
    KeyThresholds picked = PickTopThresholds(services_.allKeysIndexes(), PreviewCount);
    KeyRows rows;
    // The task is forgotten, so no caller would see the exception; it is logged here and the rows
    // already shown stay.
    try {
        rows = co_await services_.createRewardsForKeyData(std::move(picked));
    } catch (const std::exception& exception) {
        platform::log::Logger::Error("EventPresentationWindow> The key rewards preview failed: {}",
                                     exception.what());
        co_return;
    }
    // The window may have closed or been destroyed while the data loaded, so it is looked up again
    // after the await.
    EventPresentationWindow* window = Window();
    if (window == nullptr || window->IsClosed()) {
        co_return;
    }
    // Thresholds are picked from the highest down, and the window shows rows in the order given.
    // Rows for 4, 3, 2 become 2, 3, 4, with the highest last.
    std::reverse(rows.begin(), rows.end());
    window->UpdateRewards(rows);
    for (KeyRewardElement* element : window->Items()) {
        const auto openChestInfo = [this](const std::string& chestId) {
            popup::chestinfo::MainChestInfoPopupController::StartForEventRewards(services_.popups, chestId);
        };
        // Tied to the window rather than to disposable_, so the disposal in OnPlay does not reach
        // these subscriptions. The handler's bare this relies on the window keeping the
        // controller.
        window->Disposable().Add(element->InfoButtonClickStream().Subscribe(openChestInfo));
    }
}

}  // namespace tobrins::ui::window::events
