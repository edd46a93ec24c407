/*
 * Drives a real camera from a virtual one that rides a dolly track, and checks when the rig passes
 * the pose on and which lens it uses. Setting a path position moves the body along the track, the
 * virtual camera on the same object moves with it, and the rig copies the result to the camera
 * either in a frame or on ManualUpdate. The tests therefore change the body first and then look at
 * whether the camera has followed.
 */
#include "platform/world/CameraRigController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/world/Camera.h"
#include "platform/world/DollyTrack.h"
#include "platform/world/TrackedDolly.h"
#include "platform/world/VirtualCamera.h"
#include "platform/world/WorldTestSupport.h"

namespace tobrins::platform::world {
namespace {

using engine::Vector3;

class CameraRigControllerTest : public testing::WorldTest {
protected:
    // Built from the bottom up, since each component takes pointers to those made before it. The
    // dolly and the virtual camera share one object, which is how a move along the track moves the
    // view.
    CameraRigControllerTest() {
        target = &CreateAt("Target", {3.0f, 0.0f, 4.0f});
        // Seen from the target, the waypoints lie at (0, 20, -20) and (0, 6, -6). Both are on one
        // line through it, so going from path position 0 to 1 changes the distance and not the
        // angle of view.
        track =
            &CreateAt("Track", {0.0f, 0.0f, 0.0f})
                 .AddComponent<DollyTrack>(std::vector<Vector3>{{3.0f, 20.0f, -16.0f}, {3.0f, 6.0f, -2.0f}});
        engine::GameObject& bodyObject = CreateAt("Body", {});
        body = &bodyObject.AddComponent<TrackedDolly>(track);
        VirtualCamera::Lens lens;
        // The orthographic size becomes a quarter of the distance to the target: about 28.28 *
        // 0.25 = 7.07 at the first waypoint and 8.49 * 0.25 = 2.12 at the second.
        lens.sizePerDistance = 0.25f;
        virtualCamera = &bodyObject.AddComponent<VirtualCamera>(lens, target);
        camera = &CreateAt("Camera", {}).AddComponent<Camera>(&device);
        rig = &CreateAt("Rig", {}).AddComponent<CameraRigController>(camera, virtualCamera);
    }

    engine::GameObject* target = nullptr;
    DollyTrack* track = nullptr;
    TrackedDolly* body = nullptr;
    VirtualCamera* virtualCamera = nullptr;
    Camera* camera = nullptr;
    CameraRigController* rig = nullptr;
};

TEST_F(CameraRigControllerTest, TheBrainFollowsTheBodyOnlyInItsLateUpdateModeOrWhenAsked) {
    body->SetPathPosition(0.0f);
    // Frames alone must not move the camera, as the rig starts in manual mode.
    RunFrames(2);
    EXPECT_EQ(rig->UpdateMode(), CameraRigUpdateMode::Manual);
    testing::ExpectNear(camera->GetTransform().Position(), Vector3::Zero(), 1e-5f, "manual: kept still");

    rig->SetUpdateMode(CameraRigUpdateMode::LateUpdate);
    RunFrames(1);
    testing::ExpectNear(camera->GetTransform().Position(), {3.0f, 20.0f, -16.0f}, 1e-4f);
    // Looking at the target: it stands in the middle of the picture, the lens by the distance.
    const Vector3 centre = camera->WorldToScreenPoint(target->GetTransform().Position());
    EXPECT_NEAR(centre.x, kScreenWidth / 2.0f, 0.5f);
    EXPECT_NEAR(centre.y, kScreenHeight / 2.0f, 0.5f);
    EXPECT_NEAR(camera->OrthographicSize(), std::sqrt(20.0f * 20.0f + 20.0f * 20.0f) * 0.25f, 1e-3f);
    const float far = camera->OrthographicSize();

    body->SetPathPosition(1.0f);
    RunFrames(1);
    testing::ExpectNear(camera->GetTransform().Position(), {3.0f, 6.0f, -2.0f}, 1e-4f);
    EXPECT_LT(camera->OrthographicSize(), far / 2.0f) << "nearer, the view narrows";
    const Vector3 near = camera->WorldToScreenPoint(target->GetTransform().Position());
    EXPECT_NEAR(near.x, kScreenWidth / 2.0f, 0.5f);
    EXPECT_NEAR(near.y, kScreenHeight / 2.0f, 0.5f);

    // Back to manual: the camera stays where the last update put it until it is asked again.
    rig->SetUpdateMode(CameraRigUpdateMode::Manual);
    body->SetPathPosition(0.0f);
    RunFrames(2);
    testing::ExpectNear(camera->GetTransform().Position(), {3.0f, 6.0f, -2.0f}, 1e-4f);
    // The move shows at once, with no frame run after the call.
    rig->ManualUpdate();
    testing::ExpectNear(camera->GetTransform().Position(), {3.0f, 20.0f, -16.0f}, 1e-4f);

    // Without a look-at object the body's own turn and the fixed lens are used.
    virtualCamera->SetLookAt(nullptr);
    // With nothing to look at, the rotation set here is no longer replaced by one aimed at the
    // target.
    virtualCamera->GetTransform().localRotation = {30.0f, 10.0f, 0.0f};
    rig->ManualUpdate();
    testing::ExpectNear(camera->GetTransform().EulerAngles(), {30.0f, 10.0f, 0.0f}, 1e-3f);
    // The fixture changed only sizePerDistance, so its lens still has the default orthographic
    // size. That one must apply now, whatever the distance.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), VirtualCamera::Lens{}.orthographicSize);
}

}  // namespace
}  // namespace tobrins::platform::world
