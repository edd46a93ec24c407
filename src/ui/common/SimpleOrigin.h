#pragma once

#include <memory>

#include "ui/common/IEmitterOrigin.h"

namespace tobrins::platform::engine {
class GameObject;
class Transform;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::common {

// The world position of an interface object, copied when a flight starts; an object that is gone
// by then leaves the last copied point.
class SimpleOrigin final : public IEmitterOrigin {
public:
    explicit SimpleOrigin(platform::engine::Transform& transform);

    platform::engine::Vector3 EmitterOriginScreenPosition() const override { return position_; }
    void UpdateEmitterOriginWorldPosition(const platform::world::Camera& worldCamera,
                                          const platform::ui::Canvas& canvas) override;

private:
    std::weak_ptr<platform::engine::GameObject> object_;
    platform::engine::Vector3 position_ = platform::engine::Vector3::Zero();
};

}  // namespace tobrins::ui::common
