/*
 * Moves its object after a target and drives a black veil, both stepped once per late update by
 * the frame clock's delta. The veil goes first, so a fade runs on even when there is no target.
 * The target is held weakly and looked up through Target() at each use, while the veil's opacity
 * is kept here and passed on to the ScreenFade that Awake finds or adds.
 */
#include "platform/world/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/CloneMap.h"
#include "platform/engine/SmoothDamp.h"
#include "platform/log/Logger.h"
#include "platform/time/FrameClock.h"
#include "platform/world/ScreenFade.h"

namespace tobrins::platform::world {

// The glide velocities, fade speed and ScreenFade pointer start afresh: that pointer refers to a
// component on the other object, and Awake finds the copy's own.
FollowCamera::FollowCamera(const FollowCamera& other)
    : engine::Behaviour(other),
      target_(other.target_),
      offset_(other.offset_),
      smoothTime_(other.smoothTime_),
      black_(other.black_),
      veil_(other.veil_) {}

void FollowCamera::OnCloned(const engine::CloneMap& map) {
    const auto target = target_.lock();
    if (target == nullptr) {
        return;
    }
    // A target that was cloned too is swapped for its copy; otherwise the copy follows the same
    // target as the original.
    if (engine::GameObject* copy = map.Map(target.get())) {
        target_ = copy->Weak();
    }
}

engine::GameObject* FollowCamera::Target() const {
    const auto target = target_.lock();
    return target != nullptr && !target->IsDestroyed() ? target.get() : nullptr;
}

void FollowCamera::SetTarget(engine::GameObject* target) {
    target_ = target != nullptr ? target->Weak() : std::weak_ptr<engine::GameObject>{};
    // Speed left from the old target would carry into the first frames of the new glide.
    velocityX_ = 0.0f;
    velocityY_ = 0.0f;
}

void FollowCamera::SetSmoothTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        log::Logger::Warning("FollowCamera> smooth time {} refused", seconds);
        return;
    }
    smoothTime_ = seconds;
}

engine::Vector3 FollowCamera::Wanted(const engine::GameObject& target) const {
    return target.GetTransform().Position() + offset_;
}

void FollowCamera::MoveToTarget() {
    const engine::GameObject* target = Target();
    if (target == nullptr) {
        return;
    }
    GetTransform().SetPosition(Wanted(*target));
    velocityX_ = 0.0f;
    velocityY_ = 0.0f;
}

void FollowCamera::SetBlackScreen(bool black, float fadeSeconds) {
    black_ = black;
    if (!std::isfinite(fadeSeconds) || fadeSeconds <= 0.0f) {
        fadeSpeed_ = 0.0f;
        ApplyVeil(black ? 1.0f : 0.0f);
        return;
    }
    // Opacity per second over the full range: 0.5 seconds gives 2, so a veil already at 0.5 clears
    // in 0.25 seconds.
    fadeSpeed_ = 1.0f / fadeSeconds;
}

float FollowCamera::Blackness() const {
    return veil_;
}

void FollowCamera::Awake() {
    fade_ = Owner().GetComponent<ScreenFade>();
    if (fade_ == nullptr) {
        fade_ = &Owner().AddComponent<ScreenFade>();
    }
    // Hands over an opacity set before this point, when ApplyVeil could only store it.
    ApplyVeil(veil_);
}

void FollowCamera::ApplyVeil(float alpha) {
    veil_ = std::clamp(alpha, 0.0f, 1.0f);
    if (fade_ != nullptr) {
        fade_->SetAlpha(veil_);
    }
}

void FollowCamera::LateUpdate() {
    const float dt = static_cast<float>(time::FrameClock::Current().DeltaTime());
    const float wantedVeil = black_ ? 1.0f : 0.0f;
    if (fadeSpeed_ > 0.0f && veil_ != wantedVeil) {
        const float step = fadeSpeed_ * dt;
        // Stopping exactly at the wanted value lets the inequality test above end the fade.
        ApplyVeil(veil_ < wantedVeil ? std::min(wantedVeil, veil_ + step)
                                     : std::max(wantedVeil, veil_ - step));
    }

    const engine::GameObject* target = Target();
    if (target == nullptr) {
        return;
    }
    const engine::Vector3 wanted = Wanted(*target);
    // With no time passed, a gliding camera stays where it is, but a rigid one still snaps to its
    // target.
    if (smoothTime_ <= 0.0f || dt <= 0.0f) {
        if (smoothTime_ <= 0.0f) {
            GetTransform().SetPosition(wanted);
        }
        return;
    }
    const engine::Vector3 now = GetTransform().Position();
    // Only x and y glide; z is set outright, so the distance to the viewed plane never lags.
    GetTransform().SetPosition({engine::SmoothDamp(now.x, wanted.x, velocityX_, smoothTime_, dt),
                                engine::SmoothDamp(now.y, wanted.y, velocityY_, smoothTime_, dt), wanted.z});
}

}  // namespace tobrins::platform::world
