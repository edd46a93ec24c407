/*
 * Builds the wheel, spins it to a chosen segment and reports how the spin ended. The angle lives
 * in rotorAngle_ alone: the tween writes it, and ShowRotorAngle then turns the disc's picture and
 * moves the segments to match. A spin runs from RotateToIndex through the tween to its completion
 * callback, which raises spinComplete_; ForceStopAnimation ends it early and raises spinKilled_
 * instead. The front's animator exists only after Awake, so the code that uses it checks for null.
 */
#include "ui/window/wheel/WheelContainerProvider.h"

#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/tween/TweenTarget.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/wheel/WheelDiscGraphic.h"
#include "ui/window/wheel/WheelOneObjectProvider.h"

namespace tobrins::ui::window::wheel {
namespace {

using platform::engine::GameObject;

constexpr float WheelDiscSize = 820.0f;
// How far from the centre the segments' pictures stand.
constexpr float WheelSegmentRadius = 250.0f;
constexpr double WheelDegreesToRadians = 3.14159265358979323846 / 180.0;

// The spin code switches between the two states by calling Play with these names; the resting one
// is the default, so the front does not spin before the first spin starts.
platform::engine::animation::AnimatorController WheelFrontController() {
    namespace animation = platform::engine::animation;
    animation::AnimatorController controller;
    controller.name = "WheelFront";
    controller.AddClip({WheelContainerProvider::FrontState, 1.0, true, {}});
    controller.AddClip({WheelContainerProvider::FrontSpinState, 0.5, true, {}});
    animation::AnimatorLayer& layer = controller.AddLayer("Base");
    layer.states.push_back(
        {WheelContainerProvider::FrontState, WheelContainerProvider::FrontState, 1.0, {}, {}});
    layer.states.push_back(
        {WheelContainerProvider::FrontSpinState, WheelContainerProvider::FrontSpinState, 1.0, {}, {}});
    layer.defaultState = WheelContainerProvider::FrontState;
    return controller;
}

// The eased progress of a spin: fast at first, slowing down to rest on the segment.
platform::engine::tween::AnimationCurve WheelSpinCurve() {
    // Progress leaves 0 with slope 2.6 and arrives at 1 with slope 0, so the rotor comes to rest
    // without a jolt.
    return platform::engine::tween::AnimationCurve({{0.0, 0.0, 0.0, 2.6}, {1.0, 1.0, 0.0, 0.0}});
}

}  // namespace

WheelContainerProvider& WheelContainerProvider::Build(GameObject& parent) {
    GameObject& root = common::parts::Child(parent, "Wheel", {0.0f, 120.0f}, {WheelDiscSize, WheelDiscSize});
    GameObject& rotor = common::parts::Child(root, "Rotor", {0.0f, 0.0f}, {WheelDiscSize, WheelDiscSize});
    GameObject& disc = rotor.CreateChild("Disc");
    platform::ui::RectTransform::Of(disc).StretchToParent();
    auto& discImage = disc.AddComponent<WheelDiscGraphic>();
    discImage.SetRaycastTarget(false);
    discImage.SetSpriteByName("wheel.disc");
    GameObject& objects = rotor.CreateChild("Objects");
    platform::ui::RectTransform::Of(objects).StretchToParent();
    // GetObjectByIndex looks the segments up by these names, so the prefix and the numbering from
    // 0 must stay the same in both places.
    for (std::int32_t index = 0; index < SegmentCount; ++index) {
        const std::string name = "Segment" + std::to_string(index);
        WheelOneObjectProvider::Build(objects, name.c_str());
    }
    GameObject& front = common::parts::Child(root, "Front", {0.0f, 0.0f}, {150.0f, 150.0f});
    auto& hub = front.AddComponent<platform::ui::Image>();
    hub.SetRaycastTarget(false);
    common::ImageExtensions::SetSpriteByName(hub, "wheel.hub");
    // Stands at 820 / 2 - 10 = 400 above the centre. It is a child of the root and not of the
    // rotor, so it stays at the top while the segments move.
    GameObject& pointer =
        common::parts::Child(root, "Pointer", {0.0f, WheelDiscSize / 2.0f - 10.0f}, {90.0f, 110.0f});
    auto& arrow = pointer.AddComponent<platform::ui::Image>();
    arrow.SetRaycastTarget(false);
    common::ImageExtensions::SetSpriteByName(arrow, "wheel.pointer");
    WheelContainerProvider& wheel = root.AddComponent<WheelContainerProvider>();
    // Spreads the segments round the ring at angle 0, before any spin has placed them.
    wheel.ShowRotorAngle();
    return wheel;
}

// Clone also goes through this constructor, so a cloned wheel has the curve but starts at angle 0
// with no spin running.
WheelContainerProvider::WheelContainerProvider() : curve_(WheelSpinCurve()) {}

WheelContainerProvider::~WheelContainerProvider() = default;

void WheelContainerProvider::Awake() {
    frontAnimation_ =
        std::make_unique<platform::engine::animation::Animator>(WheelFrontController(), nullptr);
}

void WheelContainerProvider::Update() {
    if (frontAnimation_ != nullptr) {
        // The animator is held by this component, which moves its time on frame by frame.
        frontAnimation_->Update(platform::time::FrameClock::Current().DeltaTime());
    }
}

void WheelContainerProvider::ShowRotorAngle() {
    // The toolkit draws rectangles unturned: the disc turns its own picture, and each segment's
    // picture and text, kept upright, moves round to where the turned rotor carries it.
    const float rotor = RotorAngle();
    if (GameObject* disc = Owner().FindChild("Rotor/Disc")) {
        if (auto* graphic = disc->GetComponent<WheelDiscGraphic>()) {
            // Whole turns look the same, so an angle of 3960 is drawn as 0.
            graphic->SetAngle(std::fmod(rotor, 360.0f));
        }
    }
    for (std::int32_t index = 0; index < SegmentCount; ++index) {
        if (WheelOneObjectProvider* segment = GetObjectByIndex(index)) {
            // Angles grow counter-clockwise from the top, hence the minus before the sine. With
            // the rotor at 0, segment 2 is at 90 degrees, which gives x = -250 and y = 0, left of
            // the centre.
            const double angle = (static_cast<double>(rotor) + OneSectionAngle * static_cast<double>(index)) *
                                 WheelDegreesToRadians;
            platform::ui::RectTransform::Of(segment->Owner())
                .SetAnchoredPosition({static_cast<float>(-std::sin(angle) * WheelSegmentRadius),
                                      static_cast<float>(std::cos(angle) * WheelSegmentRadius)});
        }
    }
}

void WheelContainerProvider::OnDestroy() {
    // The tween's callbacks capture this, so a running spin has to be killed before the component
    // goes away.
    ForceStopAnimation();
}

platform::engine::Transform* WheelContainerProvider::Rotor() const {
    GameObject* rotor = Owner().FindChild("Rotor");
    return rotor != nullptr ? &rotor->GetTransform() : nullptr;
}

float WheelContainerProvider::RotorAngle() const {
    return rotorAngle_;
}

void WheelContainerProvider::RotateToIndex(std::int32_t index) {
    SpinToIndexRoutine(index);
}

void WheelContainerProvider::SpinToIndexRoutine(std::int32_t index) {
    // The old spin's kill is reported before the new spin starts.
    if (spinAnimation_.IsActive()) {
        ForceStopAnimation();
    }
    platform::engine::Transform* rotor = Rotor();
    if (rotor == nullptr) {
        // With no rotor there is nothing to turn, but completion is still raised so that a
        // listener waiting for the spin can go on.
        spinComplete_.OnNext(index);
        return;
    }
    if (frontAnimation_ != nullptr) {
        frontAnimation_->Play(FrontSpinState);
    }
    // Every spin turns the full eleven turns: the rotor starts from its angle within one turn.
    rotorAngle_ = std::fmod(rotorAngle_, 360.0f);
    platform::engine::tween::TweenTarget<float> angle{[this] { return rotorAngle_; },
                                                      [this](const float& degrees) {
                                                          rotorAngle_ = degrees;
                                                          ShowRotorAngle();
                                                      }};
    // Index 3 ends at 3960 - 135 = 3825, ten turns and 225 degrees, which IndexAtRotation reads
    // back as 3. The next spin then starts from 225.
    spinAnimation_ = platform::engine::tween::Tweens::To(std::move(angle), TargetAngle(index), SpinSeconds)
                         .SetEase(curve_)
                         .OnComplete([this, index] {
                             // Cleared before the listeners are told, so IsSpinning is already
                             // false for them and they can start another spin without killing this
                             // one.
                             spinAnimation_ = {};
                             if (frontAnimation_ != nullptr) {
                                 frontAnimation_->Play(FrontState);
                             }
                             spinComplete_.OnNext(index);
                         });
}

void WheelContainerProvider::ForceStopAnimation() {
    if (!spinAnimation_.IsActive()) {
        return;
    }
    // The member is emptied before the kill, so a nested call to this method finds no active spin
    // and returns at once.
    platform::engine::tween::Tween running = std::exchange(spinAnimation_, {});
    running.Kill(false);
    if (frontAnimation_ != nullptr) {
        frontAnimation_->Play(FrontState);
    }
    spinKilled_.OnNext(platform::reactive::Unit{});
}

void WheelContainerProvider::UpdateView(const std::vector<WheelSlotViewData>& slots) {
    for (std::size_t index = 0; index < slots.size(); ++index) {
        // Slots beyond the eighth find no object and are skipped.
        if (WheelOneObjectProvider* segment = GetObjectByIndex(static_cast<std::int32_t>(index))) {
            segment->SetImage(slots[index].Icon).SetText(slots[index].Description);
        }
    }
}

WheelOneObjectProvider* WheelContainerProvider::GetObjectByIndex(std::int32_t index) const {
    if (index < 0 || index >= SegmentCount) {
        return nullptr;
    }
    GameObject* segment = Owner().FindChild("Rotor/Objects/Segment" + std::to_string(index));
    return segment != nullptr ? segment->GetComponent<WheelOneObjectProvider>() : nullptr;
}

// Rounds to the nearest section, so a rotor stopped between two segments counts for the closer
// one: 20 degrees gives segment 0, 23 gives segment 7.
std::int32_t WheelContainerProvider::IndexAtRotation(float rotation) {
    // The rotor at 45 x k degrees has segment (8 - k) mod 8 under the pointer.
    const auto steps = static_cast<std::int64_t>(std::lround(rotation / OneSectionAngle));
    // The remainder of a negative number is negative in C++, so adding 8 and reducing again brings
    // it into 0..7. At -90 degrees steps is -2, turned is 6 and the result is segment 2.
    const std::int64_t turned = ((steps % SegmentCount) + SegmentCount) % SegmentCount;
    // The last modulo turns 8 into 0 when the rotor stands at whole turns.
    return static_cast<std::int32_t>((SegmentCount - turned) % SegmentCount);
}

WheelOneObjectProvider* WheelContainerProvider::GetObjectByRotation(float rotation) const {
    return GetObjectByIndex(IndexAtRotation(rotation));
}

}  // namespace tobrins::ui::window::wheel
