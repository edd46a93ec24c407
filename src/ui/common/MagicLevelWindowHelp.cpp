/*
 * Lists the parts of the help and the order of its steps: objects and arrows alternate from
 * object1 to object4, and only the mirrored arrow's step sets the second field.
 */
#include "ui/common/MagicLevelWindowHelp.h"

namespace tobrins::ui::common {

std::vector<platform::ui::RectTransform*> MagicLevelWindowHelp::Rectangles() const {
    return {object1, object2, object3, object4, arrow1, arrow2, arrowReverted1};
}

std::vector<HelpWindowAnimation::Step> MagicLevelWindowHelp::Steps() const {
    return {{object1}, {arrow1}, {object2}, {arrowReverted1, true}, {object3}, {arrow2}, {object4}};
}

}  // namespace tobrins::ui::common
