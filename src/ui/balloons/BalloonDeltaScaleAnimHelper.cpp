/*
 * Scales an object by a curve value times a stored base scale. Start takes the base from the
 * object's current scale, and ManualStartScaleSetter can replace it. The show animation sets the
 * position on the curve and the playing flag; LateUpdate applies the result only while that flag
 * is up, so outside the clip other code can set the scale freely.
 */
#include "ui/balloons/BalloonDeltaScaleAnimHelper.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::ui::balloons {

std::unique_ptr<platform::engine::Behaviour> BalloonDeltaScaleAnimHelper::Clone() const {
    return std::unique_ptr<BalloonDeltaScaleAnimHelper>(new BalloonDeltaScaleAnimHelper(*this));
}

void BalloonDeltaScaleAnimHelper::OnCloned(const platform::engine::CloneMap& map) {
    scaleObject_.Remap(map);
}

void BalloonDeltaScaleAnimHelper::SetScaleObject(platform::ui::RectTransform* scaleObject) {
    scaleObject_.Reset(scaleObject);
}

void BalloonDeltaScaleAnimHelper::ManualStartScaleSetter(float x, float y) {
    deltaFromX_ = x;
    deltaFromY_ = y;
}

void BalloonDeltaScaleAnimHelper::Start() {
    if (platform::ui::RectTransform* scaleObject = scaleObject_.Get()) {
        const platform::engine::Vector3 scale = scaleObject->Owner().GetTransform().localScale;
        ManualStartScaleSetter(scale.x, scale.y);
    }
}

void BalloonDeltaScaleAnimHelper::ApplyScale() {
    platform::ui::RectTransform* scaleObject = scaleObject_.Get();
    if (scaleObject == nullptr) {
        return;
    }
    // The curve value is a factor, not a final scale: with a base of 0.8, a value of 1.08 gives
    // 0.864 and a value of 1 returns to 0.8.
    const auto value = static_cast<float>(animCurve_.Evaluate(anim_));
    scaleObject->Owner().GetTransform().localScale = {deltaFromX_ * value, deltaFromY_ * value, 0.0f};
}

void BalloonDeltaScaleAnimHelper::LateUpdate() {
    if (playing_) {
        ApplyScale();
    }
}

}  // namespace tobrins::ui::balloons
