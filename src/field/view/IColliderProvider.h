#pragma once

namespace tobrins::platform::world {
class Collider;
}

namespace tobrins::field::view {

// The collider a world view is picked by; nullptr for a view that takes no touches.
class IColliderProvider {
public:
    virtual ~IColliderProvider() = default;
    virtual platform::world::Collider* Collider() const = 0;

protected:
    IColliderProvider() = default;
    IColliderProvider(const IColliderProvider&) = default;
    IColliderProvider& operator=(const IColliderProvider&) = default;
};

}  // namespace tobrins::field::view
