#pragma once

#include <functional>
#include <optional>

#include "common/Int2.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::tutorial {

class ITutorialScreens;
class TutorialView;

// The interface's layers the hand and bubble activities place their views in.
struct TutorialUiLayers {
    TutorialView& view;
    // Beneath the HUD.
    platform::engine::GameObject& worldRoot;
};

using WorldCameraSource = std::function<const platform::world::Camera*()>;

// How the hand and bubble activities place their views.
struct TutorialHandPlacement {
    // The layer a hand hangs in: beneath the HUD, or the tutorial layer's items root.
    static platform::engine::GameObject& HandLayer(const TutorialUiLayers& layers, bool behindHud);
    // Puts a view under a layer keeping its local placement; as the layer's first child the
    // layer's other children draw over it.
    static void AttachFirst(platform::engine::GameObject& view, platform::engine::GameObject& layer);
    // The same, as the layer's last child.
    static void Attach(platform::engine::GameObject& view, platform::engine::GameObject& layer);

    // A screen point in the local space of the tutorial layer's items root.
    static std::optional<platform::ui::Vector2> ScreenToItems(const TutorialView& view,
                                                              platform::ui::Vector2 screen);
    // A world point, through the field's camera, in the local space of the items root; nothing
    // without a camera.
    static std::optional<platform::ui::Vector2> WorldToItems(const TutorialView& view,
                                                             const WorldCameraSource& camera,
                                                             const platform::engine::Vector3& world);
    // The centre of a grid cell the same way.
    static std::optional<platform::ui::Vector2> CellToItems(const TutorialView& view,
                                                            const WorldCameraSource& camera,
                                                            common::Int2 cell);

    // Moves a view so that its pivot sits at a screen point.
    static void PlaceAtScreenPoint(platform::engine::GameObject& view, platform::ui::Vector2 screen);
    static void SetAnchoredPosition(platform::engine::GameObject& view, platform::ui::Vector2 position);

    // A hint's hand shows only while the player sees the HUD alone.
    static bool IsHintVisible(const ITutorialScreens& screens);
};

}  // namespace tobrins::tutorial
