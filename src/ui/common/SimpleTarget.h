#pragma once

#include <memory>

#include "ui/common/IEmitterTarget.h"

namespace tobrins::platform::engine {
class GameObject;
class Transform;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::common {

// The world position of an interface object, copied when a flight starts; an object that is gone
// by then leaves the last copied point.
class SimpleTarget final : public IEmitterTarget {
public:
    explicit SimpleTarget(platform::engine::Transform& transform);

    platform::engine::Vector3 EmitterTargetScreenPosition() const override { return position_; }
    void UpdateEmitterTargetWorldPosition(const platform::world::Camera& worldCamera,
                                          const platform::ui::Canvas& canvas) override;

private:
    std::weak_ptr<platform::engine::GameObject> object_;
    platform::engine::Vector3 position_ = platform::engine::Vector3::Zero();
};

}  // namespace tobrins::ui::common
