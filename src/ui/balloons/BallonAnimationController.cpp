/*
 * Runs a scale curve over a fixed time. Play rewinds the clock and applies the curve's first value
 * at once; each Update while playing then moves the helper's position along the curve. The scaling
 * itself is done by the helper for as long as its playing flag is up, so this code raises the flag
 * at the start and lowers it at the end.
 */
#include "ui/balloons/BallonAnimationController.h"

#include <algorithm>

#include "platform/time/FrameClock.h"
#include "ui/balloons/BalloonDeltaScaleAnimHelper.h"

namespace tobrins::ui::balloons {

std::unique_ptr<platform::engine::Behaviour> BallonAnimationController::Clone() const {
    return std::unique_ptr<BallonAnimationController>(new BallonAnimationController(*this));
}

void BallonAnimationController::OnCloned(const platform::engine::CloneMap& map) {
    // The copied reference still names the source's helper; remapping turns it to the one in the
    // clone's own tree.
    helper_.Remap(map);
}

void BallonAnimationController::SetScaleHelper(BalloonDeltaScaleAnimHelper* helper) {
    helper_.Reset(helper);
}

void BallonAnimationController::Play() {
    elapsed_ = 0.0f;
    playing_ = true;
    if (BalloonDeltaScaleAnimHelper* helper = helper_.Get()) {
        helper->SetAnim(0.0f);
        helper->SetPlaying(true);
        // Applied right away so the body does not appear for a moment at its full starting scale.
        helper->ApplyScale();
    }
}

void BallonAnimationController::Update() {
    if (!playing_) {
        return;
    }
    elapsed_ += static_cast<float>(platform::time::FrameClock::Current().DeltaTime());
    const bool done = elapsed_ >= duration_;
    BalloonDeltaScaleAnimHelper* helper = helper_.Get();
    if (helper != nullptr) {
        const auto& keys = helper->Curve().Keys();
        const float end = keys.empty() ? 1.0f : static_cast<float>(keys.back().time);
        // Progress is stretched to the curve's own time range: 0.05 s of a 0.2 s clip is 0.25,
        // which on a curve ending at time 2 gives position 0.5. A duration of zero or less counts
        // as finished.
        const float progress = duration_ > 0.0f ? std::min(elapsed_ / duration_, 1.0f) : 1.0f;
        helper->SetAnim(progress * end);
    }
    if (done) {
        playing_ = false;
        if (helper != nullptr) {
            // The last frame of the clip is drawn before the helper lets go of the scale.
            helper->ApplyScale();
            helper->SetPlaying(false);
        }
    }
}

}  // namespace tobrins::ui::balloons
