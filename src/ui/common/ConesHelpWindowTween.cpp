/*
 * Lists the parts the help window animates and the order of its steps, where the last arrow and
 * object take part only with premium.
 */
#include "ui/common/ConesHelpWindowTween.h"

namespace tobrins::ui::common {

std::vector<platform::ui::RectTransform*> ConesHelpWindowTween::Rectangles() const {
    // All nine parts are returned with or without premium, although Steps may leave out
    // arrowReverted2 and object5.
    return {object1, object2, object3, object4, object5, arrow1, arrow2, arrowReverted1, arrowReverted2};
}

std::vector<HelpWindowAnimation::Step> ConesHelpWindowTween::Steps() const {
    std::vector<Step> steps{{object1}, {arrow1}, {object2}, {arrowReverted1, true},
                            {object3}, {arrow2}, {object4}};
    if (withPremium) {
        steps.push_back({arrowReverted2, true});
        steps.push_back({object5, false, false});
    }
    return steps;
}

}  // namespace tobrins::ui::common
