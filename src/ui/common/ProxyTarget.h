#pragma once

#include <memory>

#include "platform/engine/Vector3.h"
#include "ui/common/IEmitterTarget.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::common {

// A landing point made before its view exists: the view that owns the place points it at itself
// when it gets its data. Read live, so a view rebuilt between two flights is followed; while no
// view is set, or after it was destroyed, icons fly to the origin.
class ProxyTarget final : public IEmitterTarget {
public:
    void SetEmitterTargetTransform(platform::engine::GameObject* target);
    platform::engine::GameObject* EmitterTargetTransform() const;

    platform::engine::Vector3 EmitterTargetScreenPosition() const override;
    void UpdateEmitterTargetWorldPosition(const platform::world::Camera& worldCamera,
                                          const platform::ui::Canvas& canvas) override;

private:
    std::weak_ptr<platform::engine::GameObject> target_;
};

}  // namespace tobrins::ui::common
