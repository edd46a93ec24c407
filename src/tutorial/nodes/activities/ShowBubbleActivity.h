#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tutorial/nodes/activities/ShowBubbleActivityData.h"
#include "tutorial/nodes/activities/TutorialBubbleActivity.h"

namespace tobrins::tutorial {

// Shows a speaker's bubble with a text; the bubble moves to the record's height and keeps its
// horizontal place.
class ShowBubbleActivity final : public TutorialBubbleActivity<ShowBubbleActivityData> {
public:
    ShowBubbleActivity(std::shared_ptr<const ShowBubbleActivityData> data, TutorialView& view,
                       TutorialProviderPool& pool, std::function<void()> playSound);

protected:
    TutorialSpeaker Speaker() const override { return Data().Speaker; }
    std::string TextKey() const override { return Data().TextKey; }
    void Place(TutorialBubble& bubble) const override;
};

}  // namespace tobrins::tutorial
