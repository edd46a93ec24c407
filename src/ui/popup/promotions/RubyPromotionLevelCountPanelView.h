#pragma once

#include "platform/engine/Behaviour.h"
#include "ui/popup/promotions/RubyPromotionViewData.h"

namespace tobrins::ui::popup::promotions {

// The level number of one row on the ruby pass popup's progress column, with the circle and the
// bar that fill once the level is reached.
//
//   <name>   Text, CentralCircle, VerticalBar
class RubyPromotionLevelCountPanelView : public platform::engine::Behaviour {
public:
    static RubyPromotionLevelCountPanelView& Build(platform::engine::GameObject& parent, const char* name,
                                                   float y, float height);

    // The number is the row's level key; the circle and the bar show while some reward of the
    // level is no longer locked.
    void UpdatePanel(const RubyPromotionLevelPanelViewData& data);
};

}  // namespace tobrins::ui::popup::promotions
