/*
 * Plays the cutscene camera flight on hand-driven tweens and checks the position along the track,
 * the fade and the clean-up. The fixture wires a track, a dolly, an inactive camera and a fade
 * into the view, and the test advances time to the middle of the flight and then past its end.
 */
#include <gtest/gtest.h>

#include "field/view/CutsceneView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/world/DollyTrack.h"
#include "platform/world/ScreenFade.h"
#include "platform/world/TrackedDolly.h"
#include "platform/world/WorldTestSupport.h"

namespace tobrins::field::view {
namespace {

namespace tween = platform::engine::tween;
using platform::engine::Vector3;

class CutsceneViewTest : public platform::world::testing::WorldTest {
protected:
    CutsceneViewTest() {
        // The current manager is global and must not outlive the fixture that owns it, so the
        // destructor clears it again.
        tween::TweenManager::SetCurrent(&tweens);
        track = &CreateAt("Track", {0.0f, 5.0f, 0.0f})
                     .AddComponent<platform::world::DollyTrack>(
                         std::vector<Vector3>{{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 10.0f}});
        body = &CreateAt("VirtualCamera", {}).AddComponent<platform::world::TrackedDolly>(track);
        camera = &CreateAt("CutsceneCamera", {});
        camera->SetActive(false);
        storyboard = &camera->AddComponent<platform::world::ScreenFade>();
        storyboard->SetAlpha(0.0f);
        CutsceneView::Parts parts;
        parts.cutsceneCamera = camera;
        parts.virtualCamera = body;
        parts.storyboard = storyboard;
        // Two waypoints' worth over the cutscene, and a key after its end that must never be read.
        parts.animationCurve = tween::AnimationCurve(
            {{0.0, 0.0}, {CutsceneView::kDuration, 2.0}, {10.0, 99.0}}, tween::CurveInterpolation::Linear);
        parts.alphaCurve = tween::AnimationCurve({{0.0, 0.0}, {1.0, 1.0}, {CutsceneView::kDuration, 0.25}},
                                                 tween::CurveInterpolation::Linear);
        view = &CreateAt("Portal", {}).AddComponent<CutsceneView>(std::move(parts));
    }
    ~CutsceneViewTest() override { tween::TweenManager::SetCurrent(nullptr); }

    void Advance(double seconds) {
        // The small margin absorbs rounding in the repeated sum of 0.1, so that 2.0 seconds give
        // 20 steps and not 21.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.1) {
            tweens.Update(0.1, 0.1);
        }
    }

    tween::TweenManager tweens;
    platform::world::DollyTrack* track = nullptr;
    platform::world::TrackedDolly* body = nullptr;
    platform::engine::GameObject* camera = nullptr;
    platform::world::ScreenFade* storyboard = nullptr;
    CutsceneView* view = nullptr;
};

TEST_F(CutsceneViewTest, TheFlightFollowsItsCurvesForItsWholeTimeAndNoLonger) {
    auto flight = view->PlayCameraMovement();
    EXPECT_TRUE(camera->ActiveSelf());
    Advance(2.0);
    EXPECT_GT(body->PathPosition(), 0.0f);
    EXPECT_LT(body->PathPosition(), 2.0f);
    // The fade peaks at 1 after one second and falls to 0.25 at the end, so a higher value here
    // means the flight is still under way.
    EXPECT_GT(storyboard->Alpha(), 0.25f);

    // 4.5 seconds in total run past the end. Had the curve been read on towards its key of 99, the
    // position would have left 2.0.
    Advance(2.5);
    EXPECT_FLOAT_EQ(body->PathPosition(), 2.0f);
    EXPECT_FLOAT_EQ(storyboard->Alpha(), 0.25f);
    platform::world::testing::ExpectNear(body->GetTransform().Position(), {10.0f, 5.0f, 10.0f}, 1e-4f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    // The finished flight leaves the fade at 0.25; Reset is what clears it and switches the camera
    // off.
    view->Reset();
    EXPECT_FLOAT_EQ(storyboard->Alpha(), 0.0f);
    EXPECT_FALSE(camera->ActiveSelf());
}

}  // namespace
}  // namespace tobrins::field::view
