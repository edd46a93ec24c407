/*
 * Flies the cutscene camera by running one tween over the cutscene's time and reading both curves
 * at each step. Starting turns the camera's object on, but the end of the flight does not turn it
 * off: Reset does that and clears the veil. The camera, the dolly and the veil must be set before
 * a flight.
 */
#include "field/view/CutsceneView.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/AwaitCompletion.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/world/ScreenFade.h"
#include "platform/world/TrackedDolly.h"

namespace tobrins::field::view {

namespace tween = platform::engine::tween;

platform::task::Task<> CutsceneView::PlayCameraMovement() {
    parts_.cutsceneCamera->SetActive(true);
    // The count lives on the heap because both tween functions use it after this method has
    // returned.
    auto time = std::make_shared<float>(0.0f);
    tween::Tween flight = tween::Tweens::To(tween::TweenTarget<float>{[time] { return *time; },
                                                                      [this, time](const float& next) {
                                                                          *time = next;
                                                                          Step(next);
                                                                      }},
                                            static_cast<float>(kDuration), kDuration);
    // The step function holds this view by plain pointer, so the flight is tied to the owner's
    // destruction.
    flight.SetLink(Owner().OnDestroyAsObservable());
    return tween::AwaitCompletion(std::move(flight));
}

// Takes seconds from the start; the tween's float end of about 4.3000002 is read as 4.3.
void CutsceneView::Step(double time) const {
    // The tween counts in floats, whose end lies a hair past the cutscene's.
    time = std::min(time, kDuration);
    parts_.virtualCamera->SetPathPosition(static_cast<float>(parts_.animationCurve.Evaluate(time)));
    parts_.storyboard->SetAlpha(static_cast<float>(parts_.alphaCurve.Evaluate(time)));
}

void CutsceneView::Reset() {
    parts_.storyboard->SetAlpha(0.0f);
    parts_.cutsceneCamera->SetActive(false);
}

bool CutsceneView::IsCameraOn() const {
    return parts_.cutsceneCamera != nullptr && parts_.cutsceneCamera->ActiveSelf();
}

}  // namespace tobrins::field::view
