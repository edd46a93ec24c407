#pragma once

#include <memory>

#include "platform/engine/Vector3.h"
#include "ui/common/IEmitterTarget.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::common {

// An emitter target that can be moved: the HUD button that currently stands for a feature points
// it at one of its nodes, and flights sent to the feature land there.
class ProxyTarget final : public IEmitterTarget {
public:
    // The node flights land on; none keeps the last position.
    platform::engine::GameObject* EmitterTargetTransform() const;
    void SetEmitterTargetTransform(platform::engine::GameObject* target);

    platform::engine::Vector3 EmitterTargetScreenPosition() const override { return position_; }
    void SetEmitterTargetScreenPosition(platform::engine::Vector3 position) { position_ = position; }
    // Takes the node's position, when there is a node.
    void UpdateEmitterTargetWorldPosition(const platform::world::Camera* worldCamera,
                                          const platform::ui::Canvas* canvas) override;

private:
    std::weak_ptr<platform::engine::GameObject> target_;
    platform::engine::Vector3 position_;
};

}  // namespace tobrins::ui::common
