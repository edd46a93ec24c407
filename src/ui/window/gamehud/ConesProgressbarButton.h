#pragma once

#include <memory>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "ui/common/ProgressBarRewardView.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::window::gamehud {

// The reward at the end of the HUD's cones bar, with the look of its state. Parts beside the
// reward view's: "NotReady", "Ready", "AllClaimed", "RewardsGo" and "Button".
class ConesProgressbarButton : public common::ProgressBarRewardView {
public:
    static ConesProgressbarButton& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ConesProgressbarButton>();
    }

    void SetState(bool isReady, bool allClaimed);
    // Its button's clicks; nothing without a button.
    platform::reactive::Observable<platform::reactive::Unit> OpenRewardsProgressStream() const;
    platform::ui::Button* Button() const;
};

}  // namespace tobrins::ui::window::gamehud
