#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/tween/AnimationCurve.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::ui {
class RectTransform;
}

namespace tobrins::ui::balloons {

// Turns the show animation's progress into a scale of the balloon's body relative to the scale
// the body had when the animation started, so a balloon shrunk to fit the canvas pops up to
// its shrunk size rather than to full size.
class BalloonDeltaScaleAnimHelper : public platform::engine::Behaviour {
public:
    BalloonDeltaScaleAnimHelper() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetScaleObject(platform::ui::RectTransform* scaleObject);
    void SetCurve(platform::engine::tween::AnimationCurve curve) { animCurve_ = std::move(curve); }
    const platform::engine::tween::AnimationCurve& Curve() const { return animCurve_; }

    // Driven by the show animation.
    bool Playing() const { return playing_; }
    void SetPlaying(bool playing) { playing_ = playing; }
    float Anim() const { return anim_; }
    void SetAnim(float anim) { anim_ = anim; }

    void ManualStartScaleSetter(float x, float y);
    float DeltaFromX() const { return deltaFromX_; }
    float DeltaFromY() const { return deltaFromY_; }

    // The scale for the current progress; what every frame applies while playing.
    void ApplyScale();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    BalloonDeltaScaleAnimHelper(const BalloonDeltaScaleAnimHelper& other) = default;

    platform::ui::ComponentRef<platform::ui::RectTransform> scaleObject_;
    platform::engine::tween::AnimationCurve animCurve_;
    bool playing_ = false;
    float anim_ = 0.0f;
    float deltaFromX_ = 1.0f;
    float deltaFromY_ = 1.0f;
};

}  // namespace tobrins::ui::balloons
