#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"
#include "platform/world/Plane.h"
#include "platform/world/Ray.h"

namespace tobrins::platform::device {
class DeviceInfo;
}
namespace tobrins::platform::engine {
class RenderTexture;
}

namespace tobrins::platform::world {

// An orthographic camera: the component's object gives its position and rotation, and it looks
// along its local +z with local +y up. Screen points are in pixels with the origin at the
// bottom-left corner of the screen; their z is the distance in front of the camera along its view.
//
// The camera shows a box OrthographicSize() world units tall above and below its view axis, as
// wide as the viewport's aspect makes it, through the part of the screen its viewport covers.
// The screen size is read from the device at every use, so a resized screen applies at once.
// Settings that would make the mapping meaningless (a size or viewport that is empty, values that
// are not finite) are refused with a warning and the old value stays, so the screen and world
// conversions always have an answer. Use the camera only once it is on an object.
class Camera : public engine::Behaviour {
public:
    static constexpr float kDefaultOrthographicSize = 5.0f;
    static constexpr float kDefaultNearClipPlane = 0.3f;
    static constexpr float kDefaultFarClipPlane = 1000.0f;

    // The device whose screen the camera draws on; null means DeviceInfo::Current() at each use.
    explicit Camera(device::DeviceInfo* device = nullptr) : device_(device) {}

    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<Camera>(*this); }

    // Half the height of the view in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);

    float NearClipPlane() const { return nearClipPlane_; }
    float FarClipPlane() const { return farClipPlane_; }
    // Refused unless both are finite and near < far.
    void SetClipPlanes(float nearPlane, float farPlane);

    // The part of the screen the camera draws to, in fractions of the screen (0..1, origin at
    // the bottom-left). Parts outside the screen are cut off; a rectangle with nothing left is refused.
    const ui::Rect& ViewportRect() const { return viewport_; }
    void SetViewportRect(const ui::Rect& viewport);
    // The viewport in screen pixels.
    ui::Rect PixelRect() const;
    // Width over height of the viewport.
    float Aspect() const;

    // The camera's axes in world space.
    engine::Vector3 Right() const;
    engine::Vector3 Up() const;
    engine::Vector3 Forward() const;

    // A screen point (z: distance in front of the camera) to world space, and back.
    engine::Vector3 ScreenToWorldPoint(const engine::Vector3& screenPoint) const;
    engine::Vector3 WorldToScreenPoint(const engine::Vector3& worldPoint) const;

    // The ray through the screen point, from the near clip plane along the view.
    Ray ScreenPointToRay(const engine::Vector3& screenPoint) const;

    // Where the ray through the screen point (its z is ignored) meets the plane; nothing when it
    // does not meet it in front of the camera: a view parallel to the plane, a plane behind the
    // camera, or a camera placed at values that are not finite.
    std::optional<engine::Vector3> ProjectScreenPointOnPlane(const engine::Vector3& screenPoint,
                                                             const Plane& plane) const;

    // A camera over the interface takes its part of the screen whole: it is drawn after the UI,
    // on its background colour, so neither the other cameras' pictures nor the UI show through.
    // Others draw under the UI, over what the cameras before them drew.
    bool OverInterface() const { return overInterface_; }
    void SetOverInterface(bool overInterface) { overInterface_ = overInterface; }
    ui::Color Background() const { return background_; }
    void SetBackground(ui::Color color) { background_ = color; }

    // The picture the camera draws into instead of the screen; none: the screen.
    engine::RenderTexture* TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(engine::RenderTexture* texture) { targetTexture_ = texture; }

private:
    device::DeviceInfo& Device() const;
    // World units per screen pixel, the same in both directions.
    float UnitsPerPixel() const;

    device::DeviceInfo* device_;
    float orthographicSize_ = kDefaultOrthographicSize;
    float nearClipPlane_ = kDefaultNearClipPlane;
    float farClipPlane_ = kDefaultFarClipPlane;
    ui::Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    engine::RenderTexture* targetTexture_ = nullptr;
    bool overInterface_ = false;
    ui::Color background_{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace tobrins::platform::world
