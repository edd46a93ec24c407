#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"

namespace tobrins::platform::engine {
class GameObject;
class Scene;
}  // namespace tobrins::platform::engine

namespace tobrins::platform::ui {
class Image;
class MeshGraphic;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::platform::world {
class Camera;
class ParticleSystem;
class ScreenTexture;
class SpriteBatch;
class SpriteRenderer;
}  // namespace tobrins::platform::world

namespace tobrins::platform::backend {

// Clear: the camera's part of the screen filled with its background colour.
enum class DrawKind { Sprite, SpriteBatch, Particles, Image, Mesh, Text, ScreenTexture, Clear };

// One thing to draw, with what the tree above it adds: the camera it is seen through (world
// items), the combined canvas-group alpha and the screen rectangle masks clip it to (UI items).
struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    const world::Camera* camera = nullptr;
    const world::SpriteRenderer* sprite = nullptr;
    const world::SpriteBatch* batch = nullptr;
    const world::ParticleSystem* particles = nullptr;
    const ui::Image* image = nullptr;
    const ui::MeshGraphic* mesh = nullptr;
    const ui::Text* text = nullptr;
    const world::ScreenTexture* screenTexture = nullptr;
    float alpha = 1.0f;
    // Screen pixels, origin at the lower-left corner.
    std::optional<ui::Rect> clip;
};

// What a frame shows, in the order it is drawn, back to front:
// - the world once per live camera (in creation order): sprites, sprite batches (one item for all
//   their quads) and particle effects by sorting
//   layer (the listed layers in their order, then any other layer by name), then by sorting
//   order, ties in hierarchy order; then the screen textures on the camera's object;
// - then the UI, over the world: each graphic by the sorting order of its canvas, then by root
//   canvas (the later-created root on top), then by hierarchy order within the root. This is the
//   order UI raycasts take hits in, so what is seen on top is what a press reaches;
// - then, for each live camera over the interface, its part of the screen cleared and the world
//   and its screen textures through it as above.
// Disabled canvases, inactive objects, hidden renderers and graphics faded to nothing are left out.
class DrawList {
public:
    explicit DrawList(std::vector<std::string> sortingLayers = {"Default"});

    // Replaces the list with what the scenes hold now; the scenes' order gives the hierarchy order.
    void Collect(const std::vector<engine::Scene*>& scenes);

    const std::vector<DrawItem>& Items() const { return items_; }

private:
    struct WorldEntry {
        DrawItem item;
        std::size_t layer = 0;
        std::string layerName;
        int order = 0;
        std::size_t hierarchy = 0;
    };
    struct UiEntry {
        DrawItem item;
        int order = 0;
        std::uint64_t root = 0;
        std::size_t depth = 0;
    };
    struct UiState;

    void VisitWorld(const engine::GameObject& object);
    void AddCameraPicture(const world::Camera& camera);
    void VisitUi(const engine::GameObject& object, UiState state, std::uint64_t root);
    std::size_t LayerIndex(const std::string& name) const;

    std::vector<std::string> sortingLayers_;
    std::vector<const world::Camera*> cameras_;
    std::vector<WorldEntry> world_;
    std::vector<UiEntry> ui_;
    std::size_t counter_ = 0;
    std::vector<DrawItem> items_;
};

}  // namespace tobrins::platform::backend
