/*
 * Builds the portal's view and runs its extra parts on top of the shared entity view.
 * MakeTemplate's builder creates the closed look, the shine and the cutscene rig as named
 * children, then adds the view, whose Awake finds them again by the same names and keeps pointers
 * to them. Until Awake those pointers are null, so the methods that use them test them first.
 * State changes reach the closed look, and footprint changes move all the parts to the portal's
 * cells.
 */
#include "field/view/PortalEntityWorldView.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "field/view/CutsceneView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/tween/AnimationCurve.h"
#include "platform/world/Camera.h"
#include "platform/world/CameraRigController.h"
#include "platform/world/DollyTrack.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/ScreenFade.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TrackedDolly.h"
#include "platform/world/VirtualCamera.h"

namespace tobrins::field::view {

namespace {

using platform::engine::Vector3;
namespace tween = platform::engine::tween;

// Where the rig's body stands to look at the portal's centre from a pitch and a yaw (degrees) at
// a distance: the field camera looks down at 50 degrees from about 26 units.
Vector3 PortalCutsceneViewpoint(float pitch, float yaw, float distance) {
    // The standard sine and cosine take radians, so the angles are converted before use.
    constexpr float Radians = std::numbers::pi_v<float> / 180.0f;
    const Vector3 forward{std::sin(yaw * Radians) * std::cos(pitch * Radians), -std::sin(pitch * Radians),
                          std::cos(yaw * Radians) * std::cos(pitch * Radians)};
    // Stepping back from the centre against the view direction gives the body's place. Pitch 50,
    // yaw 0 and distance 26.1 give a forward of about (0, -0.77, 0.64) and so a viewpoint near (0,
    // 20.0, -16.8): above the portal and on its negative z side.
    return forward * -distance;
}

// The flight: from the field camera's framing of the portal down to it, round it, and back up.
std::vector<Vector3> PortalCutsceneWaypoints() {
    // Used for both the first and the last waypoint, so the flight ends exactly where it began.
    const Vector3 framing = PortalCutsceneViewpoint(50.0f, 0.0f, 26.1f);
    // The yaw of -25 puts the second waypoint at x of about 2.7 and the yaw of 25 puts the third
    // at about -2.7, which makes the flight swing across the front of the portal.
    return {framing, PortalCutsceneViewpoint(45.0f, -25.0f, 9.0f),
            PortalCutsceneViewpoint(38.0f, 25.0f, 8.0f), framing};
}

// The lens narrows with the distance so that the field camera's framing (about 8 units of half
// height from 26 units off) is where the flight starts and ends.
constexpr float kPortalCutsceneSizePerDistance = 8.0f / 26.1f;

// The track position over the cutscene's seconds: one waypoint after another, easing at the ends.
tween::AnimationCurve PortalCutscenePath() {
    // Each key holds a time, a track position and two slopes. The zero slopes make the dolly start
    // and stop at rest, and the equal 0.75 on both sides of a middle key keeps its speed from
    // jumping there. The positions 0 to 3 match the four waypoints, so a waypoint added or removed
    // needs a change here too.
    return tween::AnimationCurve({{0.0, 0.0, 0.0, 0.0},
                                  {1.6, 1.0, 0.75, 0.75},
                                  {2.8, 2.0, 0.75, 0.75},
                                  {CutsceneView::kDuration, 3.0, 0.0, 0.0}},
                                 tween::CurveInterpolation::Hermite);
}

// Clear while it flies; at its end the picture goes black, as the screen that follows it is.
tween::AnimationCurve PortalCutsceneFade() {
    // The alpha stays at 0 up to 3.6 seconds and then rises evenly to 1 at the end, so kDuration
    // has to stay above 3.6 for the keys to remain in time order.
    return tween::AnimationCurve({{0.0, 0.0}, {3.6, 0.0}, {CutsceneView::kDuration, 1.0}},
                                 tween::CurveInterpolation::Linear);
}

// Wires the rig by pointers between components under one cutscene root, so each part is created
// before the one that refers to it. The child names must agree with the path constants in the
// header, by which the parts are looked up later.
void BuildPortalCutscene(platform::engine::GameObject& root) {
    platform::engine::GameObject& cutsceneRoot = root.CreateChild(PortalEntityWorldView::CutscenePath);
    auto& track = cutsceneRoot.CreateChild("Track").AddComponent<platform::world::DollyTrack>(
        PortalCutsceneWaypoints());
    platform::engine::GameObject& body = cutsceneRoot.CreateChild("VirtualCamera");
    auto& dolly = body.AddComponent<platform::world::TrackedDolly>(&track);
    platform::world::VirtualCamera::Lens lens;
    // At 26.1 units this gives a size of 8, and at the nearest waypoint, 8 units off, about 2.45.
    lens.sizePerDistance = kPortalCutsceneSizePerDistance;
    // The cutscene root is the origin the waypoints are measured from; SetFootprint moves it onto
    // the portal's centre.
    auto& virtualCamera = body.AddComponent<platform::world::VirtualCamera>(lens, &cutsceneRoot);
    platform::engine::GameObject& cameraObject = cutsceneRoot.CreateChild("CutsceneCamera");
    auto& camera = cameraObject.AddComponent<platform::world::Camera>();
    camera.SetOverInterface(true);
    auto& fade = cameraObject.AddComponent<platform::world::ScreenFade>();
    cameraObject.SetActive(false);
    cutsceneRoot.AddComponent<platform::world::CameraRigController>(&camera, &virtualCamera);
    CutsceneView::Parts parts;
    parts.cutsceneCamera = &cameraObject;
    // The part named virtualCamera takes the dolly, the component that rides the track, and not
    // the VirtualCamera beside it.
    parts.virtualCamera = &dolly;
    parts.animationCurve = PortalCutscenePath();
    parts.alphaCurve = PortalCutsceneFade();
    parts.storyboard = &fade;
    cutsceneRoot.AddComponent<CutsceneView>(std::move(parts));
}

}  // namespace

std::unique_ptr<platform::engine::Behaviour> PortalEntityWorldView::Clone() const {
    // The part pointers are not copied, as they belong to this view's owner; the clone's stay null
    // until its own Awake finds its own children.
    auto clone = std::make_unique<PortalEntityWorldView>(Data(), Sprites());
    CopyStateTo(*clone);
    return clone;
}

platform::engine::ViewTemplate PortalEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    // The builder holds its own copy of the data and a share of the sprites, so it can run after
    // the caller's arguments are gone.
    return platform::engine::ViewTemplate(
        data.Key, [data, sprites = std::move(sprites)](platform::engine::GameObject& root) {
            BuildParts(root, data, true);
            platform::engine::GameObject& inactive = AddPicture(root, InactivePath);
            ShowPicture(*inactive.GetComponent<platform::world::SpriteRenderer>(),
                        data.SpriteFor(common::VisualState::Default, ""), sprites.get(), data.Key);
            auto& shine = root.CreateChild(ShinePath).AddComponent<platform::world::ParticleSystem>();
            shine.SetDuration(ShineSeconds);
            shine.SetLooping(false);
            BuildPortalCutscene(root);
            // Added last, when the children that Awake looks for are already in place.
            root.AddComponent<PortalEntityWorldView>(data, sprites);
        });
}

void PortalEntityWorldView::Awake() {
    EntityWorldView::Awake();
    inactive_ = Owner().FindChild(InactivePath);
    if (platform::engine::GameObject* shine = Owner().FindChild(ShinePath)) {
        shine_ = shine->GetComponent<platform::world::ParticleSystem>();
    }
    if (inactive_ != nullptr) {
        // A ShowState call made before Awake could not reach the closed look, so its visibility is
        // brought in line with the state here.
        inactive_->SetActive(State() == common::VisualState::Default);
    }
    cutsceneRoot_ = Owner().FindChild(CutscenePath);
    if (cutsceneRoot_ != nullptr) {
        // Inside this class the plain name CutsceneView means the accessor, so the type needs its
        // namespace.
        cutscene_ = cutsceneRoot_->GetComponent<view::CutsceneView>();
        cameraRig_ = cutsceneRoot_->GetComponent<platform::world::CameraRigController>();
    }
}

void PortalEntityWorldView::ShowState(common::VisualState state) {
    EntityWorldView::ShowState(state);
    if (inactive_ != nullptr) {
        inactive_->SetActive(state == common::VisualState::Default);
    }
}

void PortalEntityWorldView::SetFootprint(const platform::engine::Vector3& centreOffset,
                                         const platform::engine::Vector3& size) {
    // The base goes first because PlaceOnFootprint is given only the picture and relies on the
    // footprint set here.
    EntityWorldView::SetFootprint(centreOffset, size);
    if (inactive_ != nullptr) {
        if (auto* picture = inactive_->GetComponent<platform::world::SpriteRenderer>()) {
            PlaceOnFootprint(*picture);
        }
    }
    if (shine_ != nullptr) {
        shine_->GetTransform().localPosition = centreOffset;
    }
    if (cutsceneRoot_ != nullptr) {
        // The track, the rig's body and the camera are children of this object and move with it.
        cutsceneRoot_->GetTransform().localPosition = centreOffset;
    }
}

void PortalEntityWorldView::ShowShineEffect() {
    if (shine_ != nullptr) {
        shine_->Play();
    }
}

void PortalEntityWorldView::HideCamera() {
    // Looked up by path at each call, so this works before Awake too and does nothing on a portal
    // without a cutscene.
    if (platform::engine::GameObject* camera = Owner().FindChild(CutsceneCameraPath)) {
        camera->SetActive(false);
    }
}

bool PortalEntityWorldView::IsShining() const {
    return shine_ != nullptr && shine_->IsPlaying();
}

}  // namespace tobrins::field::view
