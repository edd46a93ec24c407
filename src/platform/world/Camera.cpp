/*
 * Turns the camera's settings and its object's placement into a two-way mapping between screen
 * pixels and world units. The setters let through only values that keep the mapping defined. The
 * conversions build on one another: the device's screen size gives the pixel rectangle, its height
 * gives the world units per pixel, and the ray and plane queries start from the screen-to-world
 * conversion. No derived value is stored, so a new screen size, lens size or placement shows in
 * the next call.
 */
#include "platform/world/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/world/detail/VectorMath.h"

namespace tobrins::platform::world {
namespace {

const log::FeatureLog& CameraLog() {
    static const log::FeatureLog log{"Camera"};
    return log;
}

}  // namespace

void Camera::SetOrthographicSize(float size) {
    // Zero is refused as well as negative sizes: the units per pixel grow from this size, and
    // WorldToScreenPoint divides by them.
    if (!std::isfinite(size) || !(size > 0.0f)) {
        CameraLog().Warning("orthographic size {} refused; it stays {}", size, orthographicSize_);
        return;
    }
    orthographicSize_ = size;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    if (!std::isfinite(nearPlane) || !std::isfinite(farPlane) || !(nearPlane < farPlane)) {
        CameraLog().Warning("clip planes {}..{} refused; they stay {}..{}", nearPlane, farPlane,
                            nearClipPlane_, farClipPlane_);
        return;
    }
    nearClipPlane_ = nearPlane;
    farClipPlane_ = farPlane;
}

void Camera::SetViewportRect(const ui::Rect& viewport) {
    const bool finite = std::isfinite(viewport.x) && std::isfinite(viewport.y) &&
                        std::isfinite(viewport.width) && std::isfinite(viewport.height);
    // Values that are not finite become an empty rectangle, so the one emptiness test below
    // refuses them too.
    const ui::Rect clipped =
        finite ? viewport.Intersect(ui::Rect{0.0f, 0.0f, 1.0f, 1.0f}) : ui::Rect{0.0f, 0.0f, 0.0f, 0.0f};
    if (!(clipped.width > 0.0f) || !(clipped.height > 0.0f)) {
        CameraLog().Warning("viewport ({}, {}, {} x {}) leaves nothing on the screen; it is refused",
                            viewport.x, viewport.y, viewport.width, viewport.height);
        return;
    }
    if (clipped != viewport) {
        CameraLog().Warning(
            "viewport ({}, {}, {} x {}) reaches past the screen; it is cut to ({}, {}, {} x {})", viewport.x,
            viewport.y, viewport.width, viewport.height, clipped.x, clipped.y, clipped.width, clipped.height);
    }
    viewport_ = clipped;
}

ui::Rect Camera::PixelRect() const {
    const device::ScreenSize screen = Device().Screen();
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);
    return {viewport_.x * width, viewport_.y * height, viewport_.width * width, viewport_.height * height};
}

float Camera::Aspect() const {
    const ui::Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

engine::Vector3 Camera::Right() const {
    return GetTransform().TransformDirection({1.0f, 0.0f, 0.0f});
}

engine::Vector3 Camera::Up() const {
    return GetTransform().TransformDirection({0.0f, 1.0f, 0.0f});
}

engine::Vector3 Camera::Forward() const {
    return GetTransform().TransformDirection({0.0f, 0.0f, 1.0f});
}

float Camera::UnitsPerPixel() const {
    // Only the height counts, so a wider viewport shows more of the world instead of scaling it. A
    // size of 5 on a viewport 1000 pixels tall gives 10 / 1000 = 0.01 units per pixel.
    return 2.0f * orthographicSize_ / PixelRect().height;
}

engine::Vector3 Camera::ScreenToWorldPoint(const engine::Vector3& screenPoint) const {
    const ui::Rect pixels = PixelRect();
    const ui::Vector2 center = pixels.Center();
    const float unitsPerPixel = UnitsPerPixel();
    // Offsets count from the viewport's centre, not the screen's, because the view axis passes
    // through it. At 0.01 units per pixel, a point 100 pixels right of the centre lies 1 unit
    // along Right().
    const float right = (screenPoint.x - center.x) * unitsPerPixel;
    const float up = (screenPoint.y - center.y) * unitsPerPixel;
    return GetTransform().Position() + Right() * right + Up() * up + Forward() * screenPoint.z;
}

engine::Vector3 Camera::WorldToScreenPoint(const engine::Vector3& worldPoint) const {
    const ui::Rect pixels = PixelRect();
    const ui::Vector2 center = pixels.Center();
    const float unitsPerPixel = UnitsPerPixel();
    const engine::Vector3 offset = worldPoint - GetTransform().Position();
    // Undoes ScreenToWorldPoint by measuring the offset along each camera axis; the z is negative
    // for a point behind the camera.
    return {center.x + detail::Dot(offset, Right()) / unitsPerPixel,
            center.y + detail::Dot(offset, Up()) / unitsPerPixel, detail::Dot(offset, Forward())};
}

Ray Camera::ScreenPointToRay(const engine::Vector3& screenPoint) const {
    // The point's own z is replaced by the near plane. The view is orthographic, so rays differ in
    // origin but share one direction.
    return Ray(ScreenToWorldPoint({screenPoint.x, screenPoint.y, nearClipPlane_}), Forward());
}

std::optional<engine::Vector3> Camera::ProjectScreenPointOnPlane(const engine::Vector3& screenPoint,
                                                                 const Plane& plane) const {
    const Ray ray = ScreenPointToRay(screenPoint);
    if (!detail::IsFinite(ray.Origin()) || !ray.HasDirection()) {
        return std::nullopt;
    }
    const std::optional<float> distance = plane.Raycast(ray);
    if (!distance) {
        return std::nullopt;
    }
    // The distance counts from the near clip plane, where the ray starts, not from the camera's
    // position.
    return ray.GetPoint(*distance);
}

device::DeviceInfo& Camera::Device() const {
    // The camera does not own a device passed to it, and its clones share the pointer, so the
    // device must outlive them all.
    return device_ != nullptr ? *device_ : device::DeviceInfo::Current();
}

}  // namespace tobrins::platform::world
