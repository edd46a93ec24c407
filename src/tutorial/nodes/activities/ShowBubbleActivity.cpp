/*
 * Places a speech bubble by height alone; the rest of the bubble's life is run by the base class,
 * which calls Place last, after attaching it.
 */
#include "tutorial/nodes/activities/ShowBubbleActivity.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::tutorial {

ShowBubbleActivity::ShowBubbleActivity(std::shared_ptr<const ShowBubbleActivityData> data, TutorialView& view,
                                       TutorialProviderPool& pool, std::function<void()> playSound)
    : TutorialBubbleActivity(std::move(data), view, pool, std::move(playSound)) {}

void ShowBubbleActivity::Place(TutorialBubble& bubble) const {
    auto& rect = platform::ui::RectTransform::Of(bubble.Owner());
    // A bubble at (40, 10) with an Offset of (5, 120) ends at (40, 120); Offset.x has no effect.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, Data().Offset.y});
}

}  // namespace tobrins::tutorial
