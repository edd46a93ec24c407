/*
 * Builds and drives a label that counts down to a date. A Run call stores the token and the date
 * and puts the bare token on the text; on later frames Update fills in the event name and the time
 * left, until less than a second remains. SetEventToken supplies the name key, which the Run calls
 * don't touch, so it has to come before the first redraw for the name to appear. Once OnDestroy
 * has set its flag, starting, updating and stopping do nothing.
 */
#include "ui/window/events/EventRemainingTimeView.h"

#include <utility>

#include "common/Locale.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "events/EventTypeExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::events {

EventRemainingTimeView& EventRemainingTimeView::Build(platform::engine::GameObject& parent,
                                                      const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {360.0f, 48.0f});
    platform::engine::GameObject& text =
        common::parts::Child(root, "DurationText", {0.0f, 0.0f}, {340.0f, 44.0f});
    text.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    text.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    return root.AddComponent<EventRemainingTimeView>();
}

tobrins::common::UILocale* EventRemainingTimeView::DurationText() const {
    platform::engine::GameObject* text = Owner().FindChild("DurationText");
    return text != nullptr ? text->GetComponent<tobrins::common::UILocale>() : nullptr;
}

// Seconds left, zero or negative once the date has passed; a countdown goes on only while this is
// at least 1.
std::int64_t EventRemainingTimeView::Remaining() const {
    return date_ - tobrins::common::ServerTime::CurrentUtc();
}

void EventRemainingTimeView::SetEventToken(tobrins::common::EventType eventType) {
    eventToken_ = tobrins::events::EventTypeExtension::GetEventNameKey(eventType);
}

void EventRemainingTimeView::RunStartsInTimer(std::int64_t date) {
    RunRemainingTimer(std::string(StartsInToken), date);
}

void EventRemainingTimeView::RunEndInTimer(std::int64_t date) {
    RunRemainingTimer(std::string(EndsInToken), date);
}

void EventRemainingTimeView::RunRemainingTimer(std::string localizationToken, std::int64_t date) {
    if (isDestroyed_) {
        return;
    }
    localizationToken_ = std::move(localizationToken);
    // Cleared before the text is looked up, so that a missing text part ends the earlier countdown
    // instead of leaving it running with the new token.
    counting_ = false;
    tobrins::common::UILocale* text = DurationText();
    if (text == nullptr) {
        return;
    }
    text->Owner().SetActive(true);
    text->SetNewToken(localizationToken_);
    date_ = date;
    startFrame_ = platform::time::FrameClock::Current().FrameCount();
    // The time goes in from the next frame on; a date already reached leaves the token alone.
    counting_ = Remaining() >= 1;
}

void EventRemainingTimeView::Update() {
    if (!counting_ || isDestroyed_ || platform::time::FrameClock::Current().FrameCount() == startFrame_) {
        return;
    }
    tobrins::common::UILocale* text = DurationText();
    if (text == nullptr) {
        counting_ = false;
        return;
    }
    const tobrins::common::Locale* locale = tobrins::common::UILocale::CurrentLocale();
    // With no current locale the raw key stands in for the name, so the line is still drawn.
    const std::string eventName = locale != nullptr ? locale->GetLocale(eventToken_) : eventToken_;
    text->SetParams({eventName, tobrins::common::UILocale::GetAliquotTimeWithWords(Remaining(), 2)});
    // Judged after the drawing, so the step that ends the countdown still writes its value: at 1
    // second left it draws and goes on, at 0 it draws once more and stops.
    counting_ = Remaining() >= 1;
}

void EventRemainingTimeView::StopRemainingTimer() {
    if (isDestroyed_) {
        return;
    }
    // The event's name key goes onto the text even if no countdown was running.
    if (tobrins::common::UILocale* text = DurationText()) {
        text->SetNewToken(eventToken_);
    }
    counting_ = false;
}

void EventRemainingTimeView::OnDestroy() {
    isDestroyed_ = true;
    counting_ = false;
}

}  // namespace tobrins::ui::window::events
