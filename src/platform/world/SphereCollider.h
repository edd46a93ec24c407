#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Vector3.h"
#include "platform/world/Collider.h"

namespace tobrins::platform::world {

// A ball around a point of the object's local space; it looks like a circle from every side, so
// it also serves as the round target of a flat view. It stays round under uneven scale: the radius
// grows with the largest of the object's scale factors.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const engine::Vector3& center, float radius) : center_(center) { SetRadius(radius); }

    std::unique_ptr<engine::Behaviour> Clone() const override {
        return std::make_unique<SphereCollider>(*this);
    }

    const engine::Vector3& Center() const { return center_; }
    void SetCenter(const engine::Vector3& center) { center_ = center; }
    float Radius() const { return radius_; }
    // A negative radius counts by its length; one that is not finite is refused with a warning.
    void SetRadius(float radius);

    // The centre and radius in world space.
    engine::Vector3 WorldCenter() const;
    float WorldRadius() const;

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;

private:
    engine::Vector3 center_ = engine::Vector3::Zero();
    float radius_ = 0.5f;
};

}  // namespace tobrins::platform::world
