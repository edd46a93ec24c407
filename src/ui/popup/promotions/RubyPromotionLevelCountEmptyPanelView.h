#pragma once

#include "platform/engine/Behaviour.h"

namespace tobrins::ui::popup::promotions {

// A cap of the ruby pass popup's progress column, above its first level or below its last: a
// piece of the bar, filled once the levels it joins are reached.
//
//   <name>   VerticalBar
class RubyPromotionLevelCountEmptyPanelView : public platform::engine::Behaviour {
public:
    static RubyPromotionLevelCountEmptyPanelView& Build(platform::engine::GameObject& parent,
                                                        const char* name, float y, float height);

    void UpdatePanel(bool isFilled);
};

}  // namespace tobrins::ui::popup::promotions
