#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Canvas;
}

namespace tobrins::field::view {

// The roots of the interface that floats over the field: StaticRoot for the overlays that stay
// under the others, DynamicRoot for those drawn over them (the overlays of shafts, gates and the
// portal, and an overlay a dragged dynamite hovers over). The scene's authored data sets them.
// AdventureModeRoot parents the adventure map's visuals and stands in for the other two while the
// map runs. Canvases are what a feature window switches off to hide the overlays under it.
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
    // The object also gets "AdventureModeRoot", over both and inactive, and each of the two roots a
    // canvas of its own.
    static WorldUIRoot& Build(platform::engine::GameObject& object);

    platform::engine::GameObject* AdventureModeRoot() const { return adventureModeRoot_; }
    void SetAdventureModeRoot(platform::engine::GameObject* root) { adventureModeRoot_ = root; }
    const std::vector<platform::ui::Canvas*>& Canvases() const { return canvases_; }
    void SetCanvases(std::vector<platform::ui::Canvas*> canvases) { canvases_ = std::move(canvases); }

private:
    platform::engine::GameObject* staticRoot_ = nullptr;
    platform::engine::GameObject* dynamicRoot_ = nullptr;
    platform::engine::GameObject* adventureModeRoot_ = nullptr;
    std::vector<platform::ui::Canvas*> canvases_;
};

}  // namespace tobrins::field::view
