#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/tween/AnimationCurve.h"
#include "platform/engine/tween/Tween.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "ui/window/wheel/WheelSlotViewData.h"

namespace tobrins::platform::engine {
class Transform;
}
namespace tobrins::platform::engine::animation {
class Animator;
}

namespace tobrins::ui::window::wheel {

class WheelOneObjectProvider;

// The wheel of the wheel window: eight segments on a disc that turns ("Rotor", holding "Disc" and
// "Objects/Segment0".."Segment7", segment i at 45 x i degrees counter-clockwise from the top; the
// rotor's angle is the wheel's own, drawn by the disc turning its picture and by the upright
// segments moving round, since the toolkit draws rectangles unturned), the
// fixed "Pointer" over the top segment and the wheel's "Front". A spin to index i turns the rotor to
// 3960 - 45 x i degrees: eleven turns, ending with segment i under the pointer.
class WheelContainerProvider : public platform::engine::Behaviour {
public:
    static constexpr float OneSectionAngle = 45.0f;
    static constexpr std::int32_t SegmentCount = 8;
    static constexpr float SpinTurnsAngle = 3960.0f;
    static constexpr double SpinSeconds = 3.0;
    static constexpr const char* FrontSpinState = "WheelFrontSpin";
    static constexpr const char* FrontState = "WheelFront";

    static WheelContainerProvider& Build(platform::engine::GameObject& parent);

    WheelContainerProvider();
    ~WheelContainerProvider() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<WheelContainerProvider>();
    }

    // The angle a spin to the index ends at.
    static float TargetAngle(std::int32_t index) {
        return SpinTurnsAngle - OneSectionAngle * static_cast<float>(index);
    }

    // Starts the spin to the segment (the rotation from the angle the rotor stands at, taken within
    // one turn); a spin already running is killed first. The end raises SpinCompleteStream.
    void RotateToIndex(std::int32_t index);
    // Kills the running spin where it stands, without its completion, and stops the front's spin
    // animation; SpinKilledStream tells. Nothing without a running spin.
    void ForceStopAnimation();
    bool IsSpinning() const { return spinAnimation_.IsActive(); }

    // Object i shows slot i; objects beyond the slots keep what they showed.
    void UpdateView(const std::vector<WheelSlotViewData>& slots);
    WheelOneObjectProvider* GetObjectByIndex(std::int32_t index) const;
    // The segment under the pointer when the rotor stands at the rotation (degrees, any number of
    // turns, either direction).
    WheelOneObjectProvider* GetObjectByRotation(float rotation) const;
    static std::int32_t IndexAtRotation(float rotation);

    // The rotor's angle now, in degrees (counter-clockwise) as the spin left it.
    float RotorAngle() const;
    platform::engine::animation::Animator* FrontAnimation() const { return frontAnimation_.get(); }

    // The index spun to, as each spin completes.
    platform::reactive::Observable<std::int32_t> SpinCompleteStream() const {
        return spinComplete_.AsObservable();
    }
    // Each spin killed before its end (the view destroyed, an event reload).
    platform::reactive::Observable<platform::reactive::Unit> SpinKilledStream() const {
        return spinKilled_.AsObservable();
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::engine::Transform* Rotor() const;
    // Draws the disc and places the segments for the rotor's angle.
    void ShowRotorAngle();
    void SpinToIndexRoutine(std::int32_t index);

    platform::engine::tween::AnimationCurve curve_;
    std::unique_ptr<platform::engine::animation::Animator> frontAnimation_;
    platform::engine::tween::Tween spinAnimation_;
    float rotorAngle_ = 0.0f;
    platform::reactive::Subject<std::int32_t> spinComplete_;
    platform::reactive::Subject<platform::reactive::Unit> spinKilled_;
};

}  // namespace tobrins::ui::window::wheel
