#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Vector3.h"
#include "platform/world/Collider.h"

namespace tobrins::platform::world {

// A box in the object's local space; turned and scaled with the object, so in world space it is
// any parallelepiped the object's placement makes of it. A size of zero along an axis makes it
// flat: a rectangle that rays crossing it still hit.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const engine::Vector3& center, const engine::Vector3& size) : center_(center) {
        SetSize(size);
    }

    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<BoxCollider>(*this); }

    const engine::Vector3& Center() const { return center_; }
    void SetCenter(const engine::Vector3& center) { center_ = center; }
    const engine::Vector3& Size() const { return size_; }
    // Negative sizes count by their length.
    void SetSize(const engine::Vector3& size);

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;

private:
    engine::Vector3 center_ = engine::Vector3::Zero();
    engine::Vector3 size_ = engine::Vector3::One();
};

}  // namespace tobrins::platform::world
