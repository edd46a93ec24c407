/*
 * Builds a timer widget and keeps its text in step with the game clock. Callers give either an end
 * moment or a duration, both stored as one end moment, and the seconds left are worked out from
 * the clock again on each late update. The text is redrawn when that number differs from the one
 * handled last.
 */
#include "ui/window/TimeView.h"

#include <algorithm>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window {

TimeView& TimeView::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {240.0f, 48.0f});
    platform::engine::GameObject& timer =
        common::parts::Child(root, "TimerRoot", {0.0f, 0.0f}, {240.0f, 48.0f});
    platform::engine::GameObject& text = common::parts::Child(timer, "Text", {0.0f, 0.0f}, {220.0f, 44.0f});
    text.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    text.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    return root.AddComponent<TimeView>();
}

tobrins::common::UILocale* TimeView::TimerText() const {
    platform::engine::GameObject* text = Owner().FindChild("TimerRoot/Text");
    return text != nullptr ? text->GetComponent<tobrins::common::UILocale>() : nullptr;
}

void TimeView::SetEndTime(std::int64_t endTimeUtc) {
    endTimeUtc_ = endTimeUtc;
    UpdateViewIfRequired();
}

std::int64_t TimeView::SecondsLeft() const {
    // With the end at 1000, a clock at 940 gives 60 and one at 1005 gives 0 instead of -5.
    return std::max<std::int64_t>(endTimeUtc_ - tobrins::common::ServerTime::CurrentUtc(), 0);
}

void TimeView::SetSecondsLeft(std::int64_t seconds) {
    endTimeUtc_ = tobrins::common::ServerTime::CurrentUtc() + seconds;
    UpdateViewIfRequired();
}

void TimeView::SetColor(platform::ui::Color colour) {
    if (auto* text = TimerText()) {
        text->SetColor(colour);
    }
}

// Hides the child and not the component's own object, so the countdown keeps running while it is
// out of sight.
void TimeView::SetIsVisible(bool isVisible) {
    if (platform::engine::GameObject* root = Owner().FindChild("TimerRoot")) {
        root->SetActive(isVisible);
    }
}

void TimeView::LateUpdate() {
    UpdateViewIfRequired();
}

void TimeView::UpdateViewIfRequired() {
    const std::int64_t secondsLeft = SecondsLeft();
    // The field starts at the lowest 64-bit value, which the clamped count never equals, so the
    // first call draws even at 0.
    if (secondsLeft == lastUpdateSecondsLeft_) {
        return;
    }
    lastUpdateSecondsLeft_ = secondsLeft;
    if (auto* text = TimerText()) {
        UpdateTimerView(secondsLeft, *text);
    }
}

void TimeView::UpdateTimerView(std::int64_t seconds, tobrins::common::UILocale& text) {
    text.SetAliquotTimeWithWords(seconds, 2);
}

}  // namespace tobrins::ui::window
