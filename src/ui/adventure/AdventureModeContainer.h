#pragma once

#include <memory>
#include <string_view>

#include "adventure/IAdventureFog.h"
#include "common/Int2.h"
#include "platform/engine/Vector3.h"

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::adventure {

class AdventureFog;

// The scene objects the adventure map is built in. "AdventureObjects" lies on the field's ground
// like the mine's pictures, so the map's views lay themselves out in its plane: cell (x, y) at
// local (x + 0.5, y + 0.5), -z towards the viewer. The two fogs stand in it too.
class AdventureModeContainer {
public:
    // The map's plane turned onto the field's ground (local +y along the world's +z).
    static constexpr platform::engine::Vector3 LyingOnTheField{90.0f, 0.0f, 0.0f};
    // The share of the fog picture's opacity the transparent fog keeps.
    static constexpr float TransparentFogAlpha = 0.6f;

    // Builds the objects under parent; a fog whose template is missing is logged and left out. The
    // objects go with the container.
    AdventureModeContainer(platform::engine::GameObject& parent,
                           const platform::engine::ViewTemplateRegistry& templates,
                           std::string_view fogTemplate);
    // The objects without their fogs, for a visit whose content is still loading.
    explicit AdventureModeContainer(platform::engine::GameObject& parent);
    ~AdventureModeContainer();
    AdventureModeContainer(const AdventureModeContainer&) = delete;
    AdventureModeContainer& operator=(const AdventureModeContainer&) = delete;

    // Null once the scene took the objects down.
    platform::engine::GameObject* ObjectsContainer() const { return objects_.lock().get(); }
    tobrins::adventure::IAdventureFog& TransparentFog() { return transparent_; }
    tobrins::adventure::IAdventureFog& OpaqueFog() { return opaque_; }
    // Builds the two fogs, once; a missing template is logged and the fogs left out.
    void CreateFogs(const platform::engine::ViewTemplateRegistry& templates, std::string_view fogTemplate);
    // The fogs stand over the middle of the map.
    void CentreFogs(float x);
    AdventureFog* TransparentFogView() const { return transparent_.view; }
    AdventureFog* OpaqueFogView() const { return opaque_.view; }

private:
    // One fog view as the fog service drives it; nothing while the view is missing.
    struct FogLayer final : tobrins::adventure::IAdventureFog {
        void SetState(bool shown) override;
        void SetSizeAndPosition(tobrins::common::Int2 fromGate, tobrins::common::Int2 toGate) override;
        void MoveFog(tobrins::common::Int2 fromGate, tobrins::common::Int2 toGate) override;
        void ClearFog() override;
        AdventureFog* view = nullptr;
    };

    std::weak_ptr<platform::engine::GameObject> objects_;
    FogLayer transparent_;
    FogLayer opaque_;
};

}  // namespace tobrins::ui::adventure
