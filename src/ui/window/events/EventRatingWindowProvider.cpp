/*
 * Assembles the rating window from its parts and passes data down to them and button presses up
 * from them. Build creates the parts under fixed names, and the accessors find them by those names
 * at each call, giving null for a missing one. Initialize may run many times and hands one
 * EventRatingData to both sections and the bottom bar. Which tab is open is separate from that
 * data: OpenTab sets it, and the crown section's active flag remembers it. A countdown to the
 * event's start runs beside this, started on request and stepped by Update.
 */
#include "ui/window/events/EventRatingWindowProvider.h"

#include "common/CurrentEvent.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/events/EventKeysRewardSection.h"
#include "ui/window/events/EventRatingCrownsRewardSection.h"
#include "ui/window/events/EventRatingData.h"
#include "ui/window/events/EventRatingTab.h"
#include "ui/window/events/EventRatingWindowBottom.h"
#include "ui/window/events/EventRemainingTimeView.h"
#include "ui/window/events/RatingSectionParts.h"

namespace tobrins::ui::window::events {
namespace {

// Null when either the object or the component on it is missing, so one check by the caller covers
// both.
template <typename T>
T* EventRatingWindowPart(platform::engine::GameObject& owner, const char* path) {
    platform::engine::GameObject* object = owner.FindChild(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// The names given here are the ones the accessors, OpenTab and Update search for, so they have to
// change together. The provider itself is added last, when its parts are in place.
void EventRatingWindowProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& header =
        common::parts::Child(root, "Header", {0.0f, 860.0f}, {1080.0f, 160.0f});
    platform::engine::GameObject& close =
        common::parts::Child(header, "CloseButton", {460.0f, 0.0f}, {120.0f, 120.0f});
    close.AddComponent<platform::ui::Image>();
    close.AddComponent<platform::ui::Button>();
    EventRemainingTimeView::Build(root, "RemainingTime");
    platform::ui::RectTransform::Of(*root.FindChild("RemainingTime")).SetAnchoredPosition({0.0f, 760.0f});
    EventRatingTab::Build(root, "CrownsTab", -160.0f);
    EventRatingTab::Build(root, "KeysTab", 160.0f);
    // The tab's own Build takes just a horizontal position and leaves the height at 0, so the full
    // position is set here; x is repeated because the setter replaces both coordinates.
    platform::ui::RectTransform::Of(*root.FindChild("CrownsTab")).SetAnchoredPosition({-160.0f, 660.0f});
    platform::ui::RectTransform::Of(*root.FindChild("KeysTab")).SetAnchoredPosition({160.0f, 660.0f});
    ratingparts::LocaleText(root, "Tooltip", "SimpleText", {0.0f, 580.0f}, {900.0f, 60.0f});
    EventRatingCrownsRewardSection::Build(root, "CrownSection");
    EventKeysRewardSection::Build(root, "KeysSection");
    ratingparts::LocaleText(root, "StartCountdown", "SimpleText", {0.0f, -440.0f}, {900.0f, 60.0f});
    EventRatingWindowBottom::Build(root, "Bottom");
    root.AddComponent<EventRatingWindowProvider>();
}

EventRatingTab* EventRatingWindowProvider::CrownsTab() const {
    return EventRatingWindowPart<EventRatingTab>(Owner(), "CrownsTab");
}

EventRatingTab* EventRatingWindowProvider::KeysTab() const {
    return EventRatingWindowPart<EventRatingTab>(Owner(), "KeysTab");
}

EventRatingWindowBottom* EventRatingWindowProvider::Bottom() const {
    return EventRatingWindowPart<EventRatingWindowBottom>(Owner(), "Bottom");
}

EventRatingCrownsRewardSection* EventRatingWindowProvider::CrownSection() const {
    return EventRatingWindowPart<EventRatingCrownsRewardSection>(Owner(), "CrownSection");
}

EventKeysRewardSection* EventRatingWindowProvider::KeysSection() const {
    return EventRatingWindowPart<EventKeysRewardSection>(Owner(), "KeysSection");
}

EventRemainingTimeView* EventRatingWindowProvider::RemainingTimeView() const {
    return EventRatingWindowPart<EventRemainingTimeView>(Owner(), "RemainingTime");
}

// Fills the sections and the bottom bar, skipping a part that is missing. It does not change which
// tab is open, so the caller picks the tab itself after or before this call.
void EventRatingWindowProvider::Initialize(const EventRatingData& data) {
    // Binds the tab presses once for the life of the window. Without the flag each render would
    // add another pair of subscriptions, and after three renders one press would run OpenTab three
    // times.
    if (!tabsBound_) {
        tabsBound_ = true;
        if (EventRatingTab* keys = KeysTab()) {
            Disposables().Add(keys->ClickStream().Subscribe(
                [this](const platform::reactive::Unit&) { OnKeyTabClicked(); }));
        }
        if (EventRatingTab* crowns = CrownsTab()) {
            Disposables().Add(crowns->ClickStream().Subscribe(
                [this](const platform::reactive::Unit&) { OnCrownTabClicked(); }));
        }
    }
    if (EventRatingCrownsRewardSection* crowns = CrownSection()) {
        crowns->Initialize(data.LeaderData, data.CurrentState, data.MagicBonus, data.EventState,
                           data.DivisionNumber);
    }
    if (EventKeysRewardSection* keys = KeysSection()) {
        keys->Initialize(data.KeyData, data.KeysCollected);
    }
    if (EventRatingWindowBottom* bottom = Bottom()) {
        EventRatingWindowBottom::ViewData value;
        value.EventState = data.EventState;
        // Read from the current event and not from the data passed in, so it reflects the mode at
        // the moment of this call.
        value.IsMainMode = tobrins::common::CurrentEvent::IsMainMode();
        value.RatingState = data.CurrentState.Rating.State;
        value.AvailabilityLevel = data.AvailabilityLevel;
        value.HasKeys = data.HasKeys;
        bottom->SetValue(value);
    }
}

void EventRatingWindowProvider::OnCrownTabClicked() {
    OpenTab(true);
}

void EventRatingWindowProvider::OnKeyTabClicked() {
    OpenTab(false);
}

// Switches sections, tab markers and tooltip together, so exactly one section is active when both
// exist. Opening the tab that is already open sets the same values again. The controller calls
// this as well as the tab presses, even before the first Initialize, so it relies on nothing but
// the built parts.
void EventRatingWindowProvider::OpenTab(bool crowns) {
    if (platform::engine::GameObject* section = Owner().FindChild("CrownSection")) {
        section->SetActive(crowns);
    }
    if (platform::engine::GameObject* section = Owner().FindChild("KeysSection")) {
        section->SetActive(!crowns);
    }
    if (EventRatingTab* tab = CrownsTab()) {
        tab->SetActive(crowns);
    }
    if (EventRatingTab* tab = KeysTab()) {
        tab->SetActive(!crowns);
    }
    if (tobrins::common::UILocale* tooltip = ratingparts::LocaleAt(Owner(), "Tooltip")) {
        tooltip->SetNewToken(crowns ? CrownsTooltipToken : KeysTooltipToken);
    }
}

// Answers from the section and not from the tab marker. When the crown section is missing this is
// false, so a repeated render opens the keys tab.
bool EventRatingWindowProvider::IsCrownTabOpen() const {
    const platform::engine::GameObject* section = Owner().FindChild("CrownSection");
    return section != nullptr && section->ActiveSelf();
}

// Passes on the bottom bar's stream. The controller subscribes to it before the first Initialize,
// so the bottom bar has to exist as soon as the window opens; without it the stream is empty. The
// two streams below work the same way.
platform::reactive::Observable<platform::reactive::Unit> EventRatingWindowProvider::ClaimRewardsStream()
    const {
    EventRatingWindowBottom* bottom = Bottom();
    return bottom != nullptr ? bottom->ClaimRewardsClickStream()
                             : platform::reactive::Observable<platform::reactive::Unit>{};
}

platform::reactive::Observable<platform::reactive::Unit>
EventRatingWindowProvider::StartEventButtonClickedStream() const {
    EventRatingWindowBottom* bottom = Bottom();
    return bottom != nullptr ? bottom->StartEventClickStream()
                             : platform::reactive::Observable<platform::reactive::Unit>{};
}

platform::reactive::Observable<platform::reactive::Unit> EventRatingWindowProvider::RefreshStream() const {
    EventRatingWindowBottom* bottom = Bottom();
    return bottom != nullptr ? bottom->RefreshClickStream()
                             : platform::reactive::Observable<platform::reactive::Unit>{};
}

void EventRatingWindowProvider::RunEventStartTimer(std::int64_t date) {
    // Every render before the event starts asks for the countdown again; one countdown serves them
    // all, where one each would all redraw the same text every frame.
    startTimer_.Run(date);
}

// Looks the text up just while a countdown is running, so an idle window does no search.
void EventRatingWindowProvider::Update() {
    if (startTimer_.IsRunning()) {
        startTimer_.Step(ratingparts::LocaleAt(Owner(), "StartCountdown"));
    }
}

}  // namespace tobrins::ui::window::events
