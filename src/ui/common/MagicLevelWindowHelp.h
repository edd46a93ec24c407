/*
 * Declares a help animation of four objects joined by three arrows, which hands its parts and
 * their order to the base class through two overrides.
 */
#pragma once

#include <vector>

#include "ui/common/HelpWindowAnimation.h"

namespace tobrins::ui::common {

// The help of the magic level, one arrow mirrored.
class MagicLevelWindowHelp : public HelpWindowAnimation {
public:
    // These pointers start null and are not owned; Rectangles and Steps pass them on unchecked.
    platform::ui::RectTransform* object1 = nullptr;
    platform::ui::RectTransform* object2 = nullptr;
    platform::ui::RectTransform* object3 = nullptr;
    platform::ui::RectTransform* object4 = nullptr;
    platform::ui::RectTransform* arrow1 = nullptr;
    platform::ui::RectTransform* arrow2 = nullptr;
    platform::ui::RectTransform* arrowReverted1 = nullptr;

protected:
    std::vector<platform::ui::RectTransform*> Rectangles() const override;
    std::vector<Step> Steps() const override;
};

}  // namespace tobrins::ui::common
