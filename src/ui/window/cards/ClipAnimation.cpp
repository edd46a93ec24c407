/*
 * Moves its object's transform while the jump clip plays: Play picks the clip and rewinds the
 * time, and Update turns the time passed into a height and a scale. Any other clip is put at rest
 * once, in Play, and needs no work per frame. An automatic clip begins in Start, or in Update
 * after a gap in the frames.
 */
#include "ui/window/cards/ClipAnimation.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/time/FrameClock.h"

namespace tobrins::ui::window::cards {
namespace {

constexpr double ClipJumpPeriodSeconds = 0.8;
constexpr float ClipJumpHeight = 12.0f;
constexpr float ClipJumpGrowth = 0.1f;

}  // namespace

void ClipAnimation::Play(std::string_view clip) {
    clip_ = std::string(clip);
    playing_ = true;
    time_ = 0.0;
    if (clip_ != JumpClip) {
        auto& transform = GetTransform();
        transform.localPosition = platform::engine::Vector3::Zero();
        transform.localScale = platform::engine::Vector3::One();
    }
}

void ClipAnimation::Stop() {
    playing_ = false;
}

void ClipAnimation::Start() {
    if (playAutomatically_ && !playing_) {
        Play();
    }
}

void ClipAnimation::Update() {
    const auto& clock = platform::time::FrameClock::Current();
    // Update runs only while the object is active: a gap in the frames means it was switched off
    // and has just come back, when an automatic clip starts again.
    const bool cameBack = lastFrame_ >= 0 && clock.FrameCount() > lastFrame_ + 1;
    lastFrame_ = clock.FrameCount();
    if (cameBack && playAutomatically_) {
        Play();
    }
    if (!playing_ || !Enabled() || clip_ != JumpClip) {
        return;
    }
    time_ += clock.DeltaTime();
    // The sine covers half a turn per period, so the lift goes from 0 to 1 and back without
    // dipping below rest. At 0.2 s the phase is 0.25 and the lift about 0.71, which gives a height
    // of about 8.5 and a scale of about 1.07.
    const double phase = std::fmod(time_, ClipJumpPeriodSeconds) / ClipJumpPeriodSeconds;
    const auto lift = static_cast<float>(std::sin(phase * std::numbers::pi));
    auto& transform = GetTransform();
    transform.localPosition = {0.0f, ClipJumpHeight * lift, 0.0f};
    const float scale = 1.0f + ClipJumpGrowth * lift;
    transform.localScale = {scale, scale, 1.0f};
}

}  // namespace tobrins::ui::window::cards
