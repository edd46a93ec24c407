#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tutorial/nodes/activities/EventBubbleActivityData.h"
#include "tutorial/nodes/activities/TutorialBubbleActivity.h"

namespace tobrins::tutorial {

// Shows the first speaker's bubble with a phrase of the current live event:
// "Tutorial_{event type}_Phrase_{phrase}". The bubble keeps its place.
class EventBubbleActivity final : public TutorialBubbleActivity<EventBubbleActivityData> {
public:
    EventBubbleActivity(std::shared_ptr<const EventBubbleActivityData> data, TutorialView& view,
                        TutorialProviderPool& pool, std::function<void()> playSound,
                        std::function<std::string()> currentEventType);

protected:
    TutorialSpeaker Speaker() const override { return TutorialSpeaker::Original; }
    std::string TextKey() const override;

private:
    std::function<std::string()> currentEventType_;
};

}  // namespace tobrins::tutorial
