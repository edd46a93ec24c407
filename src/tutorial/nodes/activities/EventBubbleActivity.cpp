/*
 * Builds a bubble's text key from the current event type and the phrase number; the base class is
 * handed everything else.
 */
#include "tutorial/nodes/activities/EventBubbleActivity.h"

#include <utility>

namespace tobrins::tutorial {

EventBubbleActivity::EventBubbleActivity(std::shared_ptr<const EventBubbleActivityData> data,
                                         TutorialView& view, TutorialProviderPool& pool,
                                         std::function<void()> playSound,
                                         std::function<std::string()> currentEventType)
    : TutorialBubbleActivity(std::move(data), view, pool, std::move(playSound)),
      currentEventType_(std::move(currentEventType)) {}

std::string EventBubbleActivity::TextKey() const {
    // Calling an empty std::function would throw, so an unset callback gives an empty type: phrase
    // 3 then becomes "Tutorial__Phrase_3".
    const std::string eventType = currentEventType_ ? currentEventType_() : std::string{};
    return "Tutorial_" + eventType + "_Phrase_" + std::to_string(Data().PhraseId);
}

}  // namespace tobrins::tutorial
