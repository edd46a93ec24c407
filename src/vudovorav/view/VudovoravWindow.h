#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ComponentRef.h"
#include "ui/window/BaseWindow.h"
#include "vudovorav/IVudovoravScreens.h"
#include "vudovorav/VudovoravGameData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Joystick;
}
namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::vudovorav::view {

class AnimatedCounter;
class VudovoravProgressBarsView;
class VudovoravWindowCountdown;

// The game's window over the drive: the timer at the top (it turns orange in the last five
// seconds and red at zero), the points under it with a pulse at each gain, the big last-seconds
// countdown in the middle and the joystick at the bottom. It has no background: the drive shows
// through it.
//
// Parts: "ProgressBars" (the bars over the collectors and the upgrade station, under the rest),
// "TimerPanel/Timer", "PointsPanel/Points", "Countdown/Counter", and "Joystick", the lower
// part of the screen that the stick comes to when pressed, with "Joystick/Base/Handle".
class VudovoravWindow final : public ui::window::BaseWindow {
public:
    static constexpr std::string_view ViewType = "VudovoravWindow";
    static constexpr std::string_view TemplateKey = "VudovoravWindow";
    static constexpr const char* TimerToken = "VudovoravWindow_Timer";
    static constexpr const char* PointsToken = "VudovoravWindow_Points";
    static constexpr float PointsAnimationLerp = 12.0f;
    static constexpr float PointsAnimationSeconds = 0.25f;
    static constexpr float PointsAnimationMaxScale = 1.3f;

    static void Build(platform::engine::GameObject& root);

    std::string_view WindowType() const override { return ViewType; }
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<VudovoravWindow>();
    }

    // Once when the window opens, every frame of the drive, after each collected resource and at
    // the end.
    void SetState(const VudovoravGameData& state);

    // Where the joystick stands and how far it is pushed (0 while not held).
    VudovoravJoystickReading Joystick() const;
    void HideJoystick();

    // The level's bars over the drive, where the camera shows them; an empty list lets go of them.
    void ShowProgressBars(const std::vector<VudovoravProgressBar*>& bars, platform::world::Camera* camera);
    VudovoravProgressBarsView* ProgressBars() const { return progressBars_.Get(); }

    const std::string& TimerAnimationState() const { return timerAnimationState_; }
    float PointsScale() const { return pointsAnimationScale_; }

protected:
    void Awake() override;

private:
    void SetTimerAnimation(std::string_view trigger);
    void PulsePoints(float frameSeconds);

    tobrins::common::UILocale* timer_ = nullptr;
    AnimatedCounter* points_ = nullptr;
    VudovoravWindowCountdown* countdown_ = nullptr;
    std::weak_ptr<platform::engine::GameObject> pointsTransform_;
    platform::ui::ComponentRef<platform::ui::Joystick> joystick_;
    platform::ui::ComponentRef<VudovoravProgressBarsView> progressBars_;
    std::string timerAnimationState_;
    std::int32_t lastPoints_ = 0;
    float pointsAnimationTimer_ = 0.0f;
    float pointsAnimationScale_ = 1.0f;
};

}  // namespace tobrins::vudovorav::view
