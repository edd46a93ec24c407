#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::field::view {

// The roots of the interface that floats over the field: StaticRoot for the overlays that stay
// under the others, DynamicRoot for those drawn over them (the overlays of shafts, gates and the
// portal, and an overlay a dragged dynamite hovers over). The scene's authored data sets them.
class WorldUIRoot : public platform::engine::Behaviour {
public:
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    platform::engine::GameObject* StaticRoot() const { return staticRoot_; }
    platform::engine::GameObject* DynamicRoot() const { return dynamicRoot_; }
    void SetRoots(platform::engine::GameObject* staticRoot, platform::engine::GameObject* dynamicRoot) {
        staticRoot_ = staticRoot;
        dynamicRoot_ = dynamicRoot;
    }

    // Gives the object the two roots as full-size children, "StaticRoot" under "DynamicRoot" in
    // drawing order, and this component.
    static WorldUIRoot& Build(platform::engine::GameObject& object);

private:
    platform::engine::GameObject* staticRoot_ = nullptr;
    platform::engine::GameObject* dynamicRoot_ = nullptr;
};

}  // namespace tobrins::field::view
