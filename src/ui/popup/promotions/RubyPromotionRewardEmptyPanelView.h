#pragma once

#include "platform/engine/Behaviour.h"

namespace tobrins::ui::popup::promotions {

// The border after the last row of the ruby pass popup, darkened while some level is still ahead.
//
//   <name>   Overlay
class RubyPromotionRewardEmptyPanelView : public platform::engine::Behaviour {
public:
    static RubyPromotionRewardEmptyPanelView& Build(platform::engine::GameObject& parent, const char* name,
                                                    float y, float height);

    void UpdatePanel(bool withOverlay);
};

}  // namespace tobrins::ui::popup::promotions
