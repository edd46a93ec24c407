/*
 * Frames the field with one camera. Two inputs decide what is shown, the rig's position (from
 * SetTarget) and the orthographic size (from RecalculateCameraSize), and both paths end in
 * UpdateVisibleRect so the stored rectangle follows them. Moves and shake steps raise
 * cameraPositionUpdated_, while a resolution change refits the size and raises screenRefitted_.
 * Pointer queries go through camera_, the shaken one, so their answers include a shake's current
 * offset.
 */
#include "field/view/CameraService.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ads/BannerUiResizer.h"
#include "field/view/ShakeView.h"
#include "field/view/WorldCamera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/Logger.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Physics.h"

namespace tobrins::field::view {

namespace engine = platform::engine;
namespace world = platform::world;
namespace ui = platform::ui;

namespace {

const platform::log::FeatureLog& CameraServiceLog() {
    static const platform::log::FeatureLog log("CameraService");
    return log;
}

}  // namespace

CameraService::CameraService(WorldCamera& worldCamera, ads::BannerUiResizer& bannerUiResizer,
                             const world::Physics& physics, platform::device::DeviceInfo* device)
    : worldCamera_(worldCamera),
      bannerUiResizer_(bannerUiResizer),
      physics_(physics),
      device_(device),
      camera_(worldCamera.Camera()),
      levelPlane_({0.0f, 1.0f, 0.0f}, 0.0f) {
    // Needs camera_, levelPlane_ and device_ already set, since it sizes the camera and projects
    // the viewport corners. target_ is not applied here; the rig stays where it was until the
    // first SetTarget.
    RecalculateCameraSize();
}

platform::device::DeviceInfo& CameraService::Device() const {
    return device_ != nullptr ? *device_ : platform::device::DeviceInfo::Current();
}

platform::device::ScreenRect CameraService::SafeArea() const {
    return Device().SafeArea();
}

void CameraService::SetTarget(ui::Vector2 target) {
    // Stored before the event fires, so listeners that read Target() or VisibleRect() see the new
    // values. The level point's y becomes world z.
    target_ = target;
    UpdateCameraPosition({target.x, 0.0f, target.y});
    UpdateVisibleRect();
    cameraPositionUpdated_.Invoke();
}

void CameraService::UpdateCameraPosition(const engine::Vector3& cameraTarget) {
    // The rig, not the camera: the camera is the shaken child, and its height must not drift
    // with a shake.
    engine::Transform& rig = worldCamera_.GetTransform();
    const engine::Vector3 position = rig.Position();
    const float height = position.y;
    // Brings the pitch into 0 to 360 degrees: -315 becomes 45.
    float pitch = std::fmod(rig.EulerAngles().x, 360.0f);
    if (pitch < 0.0f) {
        pitch += 360.0f;
    }
    // Distance along z between the rig and the point its axis hits on the ground. At height 10 a
    // pitch of 45 gives 10 * tan(45) = 10, a pitch of 60 about 5.8, and straight down (90) gives
    // 0. Only z is shifted, so this holds for a rig without yaw.
    const float pullBack = height * std::tan((90.0f - pitch) * std::numbers::pi_v<float> / 180.0f);
    rig.SetPosition({cameraTarget.x, height, cameraTarget.z - pullBack});
}

void CameraService::UpdateVisibleRect() {
    const ui::Rect pixels = camera_.PixelRect();
    const auto bottomLeft = ProjectScreenPointOnLevelPlane(pixels.Min());
    const auto topRight = ProjectScreenPointOnLevelPlane(pixels.Max());
    if (!bottomLeft.has_value() || !topRight.has_value()) {
        // Keeping the last rectangle leaves the scroll its bounds; a camera that does not look at
        // the level has nothing better to offer.
        CameraServiceLog().Warning(
            "The camera's view does not meet the level plane; the visible rectangle stays");
        return;
    }
    // The rectangle's y range holds world z, as in target_.
    visibleRect_ = ui::Rect::MinMax(bottomLeft->x, bottomLeft->z, topRight->x, topRight->z);
}

std::optional<engine::Vector3> CameraService::ProjectScreenPointOnLevelPlane(ui::Vector2 screenPoint) const {
    return camera_.ProjectScreenPointOnPlane({screenPoint.x, screenPoint.y, 0.0f}, levelPlane_);
}

engine::Vector3 CameraService::WorldPositionToScreenPoint(const engine::Vector3& worldPosition) const {
    return camera_.WorldToScreenPoint(worldPosition);
}

bool CameraService::TryGetCollider(ui::Vector2 screenPosition, world::Collider*& collider) const {
    std::vector<world::Collider*> colliders;
    // On a miss the caller's collider pointer is left untouched.
    if (!TryGetMultipleColliders(screenPosition, colliders, 1)) {
        return false;
    }
    collider = colliders.front();
    return true;
}

bool CameraService::TryGetMultipleColliders(ui::Vector2 screenPosition,
                                            std::vector<world::Collider*>& colliders,
                                            std::size_t count) const {
    colliders.clear();
    world::RaycastQuery query;
    query.maxDistance = kRaycastDistance;
    query.maxHits = count;
    // Physics answers nearest first and only with live colliders.
    for (const world::RaycastHit& hit :
         physics_.Raycast(camera_.ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f}), query)) {
        // Skipped hits still count towards maxHits, so fewer than count colliders can come back.
        if (hit.collider != nullptr) {
            colliders.push_back(hit.collider);
        }
    }
    return !colliders.empty();
}

void CameraService::SetMainMode() {
    worldCamera_.SetMainMode();
    RecalculateCameraSize();
}

void CameraService::SetAdventureMode() {
    worldCamera_.SetAdventureMode();
    RecalculateCameraSize();
}

void CameraService::RecalculateCameraSize() {
    const auto screen = Device().Screen();
    const float bannerHeight = bannerUiResizer_.BannerRect().Value().height;
    // The orthographic size is half the visible height. With 10 cells, a 1080 x 1920 screen and a
    // 120 pixel banner it is 10 * 0.5 * 1800 / 1080 = 8.33; a 1080 x 1800 viewport then shows 10
    // units across.
    const float size =
        worldCamera_.ViewedGridSize() * 0.5f *
        ((static_cast<float>(screen.height) - bannerHeight) / static_cast<float>(screen.width));
    camera_.SetOrthographicSize(size);
    UpdateVisibleRect();
}

void CameraService::Shake() {
    // Steps only announce the movement and leave the visible rectangle as it was. The closing
    // SetTarget reads target_ when it runs, not when the shake starts.
    worldCamera_.Shake().Shake([this] { cameraPositionUpdated_.Invoke(); }, [this] { SetTarget(target_); });
}

void CameraService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // Refits first, so listeners of screenRefitted_ read the new rectangle. A banner change refits
    // too but raises neither event.
    resolutionToken_ = worldCamera_.ResolutionChanged().Add([this] {
        RecalculateCameraSize();
        screenRefitted_.Invoke();
    });
    disposable.Add(bannerUiResizer_.BannerRect().Subscribe(
        [this](const platform::device::ScreenRect&) { RecalculateCameraSize(); }));
}

void CameraService::Unsubscribe() {
    // The banner subscription is held by the disposable passed to Subscribe, so only the
    // resolution handler is removed by hand.
    worldCamera_.ResolutionChanged().Remove(resolutionToken_);
    resolutionToken_ = platform::reactive::Event<>::kNoToken;
}

}  // namespace tobrins::field::view
