/*
 * Reveals three pictures with an arrow between each pair, using the default scale and pause for
 * every step.
 */
#include "ui/common/GenericHelpWindow.h"

namespace tobrins::ui::common {

std::vector<platform::ui::RectTransform*> GenericHelpWindow::Rectangles() const {
    return {object1, object2, object3, arrow1, arrow2};
}

std::vector<HelpWindowAnimation::Step> GenericHelpWindow::Steps() const {
    return {{object1}, {arrow1}, {object2}, {arrow2}, {object3}};
}

}  // namespace tobrins::ui::common
