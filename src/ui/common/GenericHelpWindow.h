#pragma once

#include <vector>

#include "ui/common/HelpWindowAnimation.h"

namespace tobrins::ui::common {

// The help of the piggy bank, the jettons shop, the daily tasks and the storage game.
class GenericHelpWindow : public HelpWindowAnimation {
public:
    platform::ui::RectTransform* object1 = nullptr;
    platform::ui::RectTransform* object2 = nullptr;
    platform::ui::RectTransform* object3 = nullptr;
    platform::ui::RectTransform* arrow1 = nullptr;
    platform::ui::RectTransform* arrow2 = nullptr;

protected:
    std::vector<platform::ui::RectTransform*> Rectangles() const override;
    std::vector<Step> Steps() const override;
};

}  // namespace tobrins::ui::common
