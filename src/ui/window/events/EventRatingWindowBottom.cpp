/*
 * Decides which buttons, notice and tooltip the bottom of the rating window shows. Build lays out
 * the named parts hidden, Awake hides them again on a live instance, and SetValue then works out
 * every part's visibility from one ViewData, so nothing carries over from the value before it. The
 * click streams are looked up by the same part names that Build uses, so a renamed part has to
 * change in both places.
 */
#include "ui/window/events/EventRatingWindowBottom.h"

#include <string>

#include "common/UILocale.h"
#include "events/RatingStateExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/window/events/RatingSectionParts.h"

namespace tobrins::ui::window::events {
namespace {

// The default token is a placeholder for the texts that SetValue gives a token of their own.
void EventRatingBottomText(platform::engine::GameObject& parent, const char* name,
                           const char* token = "SimpleText") {
    ratingparts::LocaleText(parent, name, token, {0.0f, 0.0f}, {600.0f, 60.0f});
}

// The image and the button sit on the named object itself, because ClicksOf looks for the button
// there and Show toggles that same object with its label.
void EventRatingBottomButton(platform::engine::GameObject& parent, const char* name, const char* token) {
    platform::engine::GameObject& button = common::parts::Child(parent, name, {0.0f, 0.0f}, {360.0f, 110.0f});
    button.AddComponent<platform::ui::Image>();
    button.AddComponent<platform::ui::Button>();
    EventRatingBottomText(button, "Text", token);
    button.SetActive(false);
}

}  // namespace

EventRatingWindowBottom& EventRatingWindowBottom::Build(platform::engine::GameObject& parent,
                                                        const char* name) {
    platform::engine::GameObject& root =
        common::parts::Child(parent, name, {0.0f, -560.0f}, {1000.0f, 200.0f});
    platform::engine::GameObject& tooltip =
        common::parts::Child(root, "Tooltip", {0.0f, 60.0f}, {900.0f, 60.0f});
    EventRatingBottomText(tooltip, "Text");
    tooltip.SetActive(false);
    EventRatingBottomButton(root, "StartEventButton", "EventWindowNew_PlayButton");
    EventRatingBottomButton(root, "ClaimRewardsButton", "EventWindowNew_ClaimButton");
    EventRatingBottomButton(root, "RefreshButton", "EventWindowNew_RefreshButton");
    platform::engine::GameObject& notActive =
        common::parts::Child(root, "NotActive", {0.0f, -20.0f}, {900.0f, 100.0f});
    EventRatingBottomText(notActive, "Description");
    notActive.SetActive(false);
    // Added after the parts, so that they exist by the time the component looks for them.
    return root.AddComponent<EventRatingWindowBottom>();
}

void EventRatingWindowBottom::Awake() {
    for (const char* path :
         {"Tooltip", "StartEventButton", "ClaimRewardsButton", "RefreshButton", "NotActive"}) {
        Show(path, false);
    }
}

void EventRatingWindowBottom::SetValue(const ViewData& value) {
    using tobrins::events::EventState;
    using tobrins::events::RatingState;
    const bool error = tobrins::events::RatingStateExtensions::HasConnectionError(value.RatingState);
    // Keys waiting to be paid keep the claim: a claim without the server still pays them.
    const bool refresh = error && !(value.EventState == EventState::ClaimRewards && value.HasKeys);
    // In main mode exactly one of the start button and the notice shows; outside it neither does.
    Show("StartEventButton", value.EventState == EventState::ReadyToPlay && value.IsMainMode);
    Show("NotActive", value.EventState != EventState::ReadyToPlay && value.IsMainMode);
    Show("RefreshButton", refresh);
    // Claim and refresh exclude each other. With a connection error in ClaimRewards, waiting keys
    // make refresh false and the claim button shows; without keys refresh is true and takes its
    // place.
    Show("ClaimRewardsButton", value.EventState == EventState::ClaimRewards && !refresh);

    if (tobrins::common::UILocale* description = ratingparts::LocaleAt(Owner(), "NotActive/Description")) {
        switch (value.EventState) {
            case EventState::EventActiveButPlayerLevelIsLow:
                description->SetNewToken(LowLevelToken);
                description->SetParams({value.AvailabilityLevel});
                break;
            case EventState::ComingSoon:
                description->SetNewToken(ComingSoonToken);
                break;
            default:
                // The remaining states have no reason to give, so token and parameter are both
                // replaced; otherwise the low-level text of an earlier value would stay.
                description->SetNewToken("SimpleText");
                description->SetParams({std::string()});
                break;
        }
    }

    Show("Tooltip", !error && !value.IsMainMode);
    // The token is set even while the tooltip is hidden, so its text already fits when it is
    // shown.
    if (tobrins::common::UILocale* tooltip = ratingparts::LocaleAt(Owner(), "Tooltip/Text")) {
        tooltip->SetNewToken(value.RatingState == RatingState::Ok ? TooltipRatingToken : TooltipToken);
    }
}

// A part the template lacks is skipped without an error.
void EventRatingWindowBottom::Show(const char* path, bool shown) const {
    if (platform::engine::GameObject* object = Owner().FindChild(path)) {
        object->SetActive(shown);
    }
}

// Gives an empty stream when the part or its button is missing; callers subscribe without testing
// for that.
platform::reactive::Observable<platform::reactive::Unit> EventRatingWindowBottom::ClicksOf(
    const char* path) const {
    platform::engine::GameObject* object = Owner().FindChild(path);
    const auto* button = object != nullptr ? object->GetComponent<platform::ui::Button>() : nullptr;
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

platform::reactive::Observable<platform::reactive::Unit> EventRatingWindowBottom::StartEventClickStream()
    const {
    return ClicksOf("StartEventButton");
}

platform::reactive::Observable<platform::reactive::Unit> EventRatingWindowBottom::ClaimRewardsClickStream()
    const {
    return ClicksOf("ClaimRewardsButton");
}

platform::reactive::Observable<platform::reactive::Unit> EventRatingWindowBottom::RefreshClickStream() const {
    return ClicksOf("RefreshButton");
}

}  // namespace tobrins::ui::window::events
