#pragma once

#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/world/Ray.h"

namespace tobrins::platform::world {

// A volume of an object that ray casts can hit (see Physics). It sits in the object's local
// space, so it moves, turns and scales with the object.
//
// The field is seen through a pitched camera, so colliders are volumes rather than flat shapes;
// a flat 2D target is a box with no depth, which a ray from any side still hits.
class Collider : public engine::Behaviour {
public:
    // Layers are 0..31, so a query's mask can name any set of them with one bit each.
    static constexpr int kLayerCount = 32;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // Triggers report overlaps in a physics simulation; ray casts hit them unless asked not to.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger) { trigger_ = trigger; }

    int Layer() const { return layer_; }
    // A layer outside 0..31 is refused with a warning.
    void SetLayer(int layer);

    // Enabled, on an object that is active in the hierarchy and not being destroyed.
    bool IsLive() const;

    // The distance along the ray at which it enters this volume, when that is within maxDistance.
    // Nothing when the ray misses, when it starts inside the volume (a collider never stops a
    // ray cast from within it), or when the object's space is collapsed by a zero scale.
    virtual std::optional<float> Raycast(const Ray& ray, float maxDistance) const = 0;

protected:
    Collider() = default;
    Collider(const Collider&) = default;

private:
    bool enabled_ = true;
    bool trigger_ = false;
    int layer_ = 0;
};

}  // namespace tobrins::platform::world
