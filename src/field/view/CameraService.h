#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "common/Subscriber.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/Event.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Vector2.h"
#include "platform/world/Plane.h"

namespace tobrins::ads {
class BannerUiResizer;
}

namespace tobrins::platform::device {
class DeviceInfo;
struct ScreenRect;
}  // namespace tobrins::platform::device

namespace tobrins::platform::world {
class Camera;
class Collider;
class Physics;
}  // namespace tobrins::platform::world

namespace tobrins::field::view {

class WorldCamera;

// The one camera the mine is seen through: it places the camera so that its view axis meets the
// level plane at a target point, sizes it so a fixed number of cells fits across the screen, keeps
// the part of the level it shows, and maps screen points to the level and into the scene.
//
// Level points are (x, z) of the horizontal plane through the origin, written as 2-vectors whose y
// is the world z.
class CameraService final : public common::Subscriber {
public:
    // Physics rays reach no further than this, in world units.
    static constexpr float kRaycastDistance = 100.0f;

    // The device gives the screen and its safe area; null means DeviceInfo::Current() at each use.
    CameraService(WorldCamera& worldCamera, ads::BannerUiResizer& bannerUiResizer,
                  const platform::world::Physics& physics, platform::device::DeviceInfo* device = nullptr);

    platform::ui::Vector2 Target() const { return target_; }
    // Places the camera at the target, recomputes the visible rectangle and announces the move.
    void SetTarget(platform::ui::Vector2 target);

    // The part of the level plane the camera's viewport shows.
    const platform::ui::Rect& VisibleRect() const { return visibleRect_; }
    // After every move, and on every step of a shake.
    platform::reactive::Event<>& CameraPositionUpdated() { return cameraPositionUpdated_; }
    // After the camera was framed again for a screen of a new size.
    platform::reactive::Event<>& ScreenRefitted() { return screenRefitted_; }

    // Where the ray through the screen point meets the level plane; nothing when it does not meet
    // it in front of the camera. Callers drop a pointer event that misses.
    std::optional<platform::engine::Vector3> ProjectScreenPointOnLevelPlane(
        platform::ui::Vector2 screenPoint) const;
    // Pixels, and the depth in front of the camera.
    platform::engine::Vector3 WorldPositionToScreenPoint(
        const platform::engine::Vector3& worldPosition) const;

    // The nearest collider on the ray through the screen point.
    bool TryGetCollider(platform::ui::Vector2 screenPosition, platform::world::Collider*& collider) const;
    // At most count colliders on the ray, nearest first; colliders starts afresh.
    bool TryGetMultipleColliders(platform::ui::Vector2 screenPosition,
                                 std::vector<platform::world::Collider*>& colliders, std::size_t count) const;

    void SetMainMode();
    void SetAdventureMode();
    void RecalculateCameraSize();

    // Jolts the picture; once it settles the camera stands at the target of that moment, so a
    // scroll during the shake is not undone.
    void Shake();

    platform::device::ScreenRect SafeArea() const;

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    void Unsubscribe() override;

private:
    platform::device::DeviceInfo& Device() const;
    void UpdateCameraPosition(const platform::engine::Vector3& cameraTarget);
    void UpdateVisibleRect();

    WorldCamera& worldCamera_;
    ads::BannerUiResizer& bannerUiResizer_;
    const platform::world::Physics& physics_;
    platform::device::DeviceInfo* device_;
    platform::world::Camera& camera_;
    platform::world::Plane levelPlane_;
    platform::ui::Vector2 target_;
    platform::ui::Rect visibleRect_;
    platform::reactive::Event<> cameraPositionUpdated_;
    platform::reactive::Event<> screenRefitted_;
    platform::reactive::Event<>::Token resolutionToken_ = platform::reactive::Event<>::kNoToken;
};

}  // namespace tobrins::field::view
