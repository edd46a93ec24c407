#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/backend/SpriteCopier.h"
#include "platform/backend/SpriteTextureCache.h"
#include "platform/backend/TextRenderer.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tobrins::platform::world {
class Camera;
class Texture2D;
}  // namespace tobrins::platform::world

namespace tobrins::platform::assets {
struct Sprite;
}

namespace tobrins::platform::ui {
class Graphic;
}

namespace tobrins::platform::backend {

class DrawList;
struct DrawItem;

// Draws a frame's draw list on a renderer: a window's, or a software renderer on a surface.
// While it lives, UI layouts measure texts with its font.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer, std::filesystem::path font = TextRenderer::kDefaultFont);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears to the background and draws the items in order. Does not present.
    void Draw(const DrawList& list);

    void SetBackground(ui::Color color) { background_ = color; }
    SpriteTextureCache& Textures() { return textures_; }

private:
    void DrawSprite(const DrawItem& item);
    void DrawSpriteBatch(const DrawItem& item);
    void DrawQuad(const assets::Sprite& sprite, const engine::Matrix4x4& toWorld, ui::Color color, bool flipX,
                  bool flipY);
    void DrawParticles(const DrawItem& item);
    void DrawImage(const DrawItem& item);
    void DrawMesh(const DrawItem& item);
    void DrawText(const DrawItem& item);
    void DrawScreenTexture(const DrawItem& item);
    void DrawClear(const DrawItem& item);
    // The texture holding a screen texture's picture as last applied; nullptr when the renderer
    // refuses one.
    SDL_Texture* ScreenTextureUpload(const world::Texture2D& image);
    void ReleaseUnusedScreenTextures();
    // Once per object path, so a frame loop does not repeat it.
    void WarnImageWithoutSprite(const ui::Graphic& image);
    void DrawPlaceholder(float x, float y, float width, float height, float alpha);
    // The camera's world-to-screen mapping is affine: worked out once per camera and frame.
    void UseCamera(const world::Camera& camera);
    engine::Vector3 ToScreen(const engine::Vector3& world) const;

    SDL_Renderer* renderer_;
    SpriteTextureCache textures_;
    SpriteCopier copier_;
    TextRenderer texts_;
    ui::Color background_{0.09f, 0.08f, 0.11f, 1.0f};
    const world::Camera* camera_ = nullptr;
    engine::Vector3 cameraOrigin_;
    engine::Vector3 cameraAxes_[3];
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    // The screen textures' pictures by the revision uploaded: a picture is uploaded again only
    // once it is applied anew, and dropped once a frame does not draw it.
    struct ScreenTextureEntry {
        SDL_Texture* texture = nullptr;
        bool used = false;
    };
    std::map<std::uint64_t, ScreenTextureEntry> screenTextures_;
    std::set<std::string> imagesWithoutSprite_;
};

}  // namespace tobrins::platform::backend
