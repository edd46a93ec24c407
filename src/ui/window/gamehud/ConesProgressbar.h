#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/assets/Sprite.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "ui/common/IEmitterTarget.h"
#include "ui/window/gamehud/ConesProgressbarAbstract.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::window::gamehud {

class ConesProgressbarButton;
class ConesProgressbarPremiumState;

// The HUD's cones bar, where flying cones land. Parts beside the base's: "EmitterTarget",
// "PremiumState", "Button" (the reward at the bar's end), "TimerEndButton", "ProgressStates",
// "TakeAnimation" (active while the invitation to claim plays) and "FullTimer".
class ConesProgressbar : public ConesProgressbarAbstract, public common::IEmitterTarget {
public:
    static ConesProgressbar& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // Clicks on the reward or on the timer-end button.
    platform::reactive::Observable<platform::reactive::Unit> OpenRewardsProgressStream() const;

    void UpdateState(const meta::cones::ConesProgressbarViewData& data) override;
    void SetReward(const meta::cones::ConesProgressbarViewData& data) override;
    void SetPremiumState(const meta::cones::ConesProgressbarViewData& data) override;
    void SetProgress(const meta::cones::ConesProgressbarViewData& data) override;
    // The full countdown shows except in the line's last stage.
    void UpdateFullTimerState(bool isPreEndState);

    platform::engine::Vector3 EmitterTargetScreenPosition() const override {
        return emitterTargetScreenPosition_;
    }
    void SetEmitterTargetScreenPosition(platform::engine::Vector3 position) {
        emitterTargetScreenPosition_ = position;
    }
    void UpdateEmitterTargetWorldPosition(const platform::world::Camera& worldCamera,
                                          const platform::ui::Canvas& canvas) override;

    // The bar's pictures when full and while it fills.
    std::optional<platform::assets::Sprite> FilledSprite;
    std::optional<platform::assets::Sprite> InProgressSprite;

    ConesProgressbarButton* Button() const;
    ConesProgressbarPremiumState* PremiumState() const;
    platform::ui::Button* TimerEndButton() const;
    bool IsTakeAnimationPlaying() const;

private:
    platform::engine::Vector3 emitterTargetScreenPosition_;
};

}  // namespace tobrins::ui::window::gamehud
