/*
 * Draws a DrawList with an SDL renderer, one frame per call of Draw. Items are drawn in list
 * order, later ones over earlier ones; before each, Draw sets the clip and, for a new camera, the
 * world-to-screen mapping that ToScreen uses. World sprites go through DrawQuad, while images,
 * meshes and text start from their screen rectangles. The model counts y upwards and SDL
 * downwards, so the drawing methods flip y at the last step. Textures are cached between frames,
 * and cleaning up after the last item lets go of those no longer used.
 */
#include "platform/backend/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/backend/DrawList.h"
#include "platform/backend/ImageGeometry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Transform.h"
#include "platform/log/Logger.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/ScreenTexture.h"
#include "platform/world/SpriteBatch.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/Texture2D.h"

namespace tobrins::platform::backend {
namespace {

constexpr int kParticleCount = 8;
// The radius in world units that the ring of dots approaches at the end of a cycle.
constexpr float kParticleSpreadUnits = 0.6f;
constexpr float kParticleSizePixels = 6.0f;

Uint8 Channel(float value) {
    // Clamped before the cast, since a value outside 0..255 would not survive it: 1.2 gives 255,
    // and 0.5 gives 128.
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(ui::Color color) {
    return SDL_Color{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

// From the model's screen rectangles (origin lower-left) to SDL's (origin upper-left).
SpriteTextureCache::PixelRect ClipRect(const ui::Rect& rect, int screenHeight) {
    // Rounds outwards so that partly covered pixels stay visible. On a screen 600 high, a
    // rectangle from y 10.2 to 50.5 gives top 549 and bottom 590, a height of 41. An inverted
    // rectangle ends with a size of zero.
    const int left = static_cast<int>(std::floor(rect.XMin()));
    const int right = static_cast<int>(std::ceil(rect.XMax()));
    const int top = static_cast<int>(std::floor(static_cast<float>(screenHeight) - rect.YMax()));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(screenHeight) - rect.YMin()));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Where an object sits in its scene, root first: what a developer searches the view code for.
std::string ObjectPath(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        path.insert(0, parent->Name() + "/");
    }
    return path;
}

// A size in pixels; zero means not known yet.
struct TextureSize {
    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::filesystem::path font)
    : renderer_(renderer),
      textures_(renderer),
      copier_(renderer, textures_),
      texts_(renderer, std::move(font)) {
    // The measuring hook belongs to the Text class, not to one label, so layout uses the fonts of
    // the renderer made last. Where no measurement is available, the estimate stands in.
    ui::Text::SetMeasure([this](const ui::Text& text) {
        const auto measured = texts_.Measure(text);
        return measured ? *measured : ui::Text::EstimateSize(text);
    });
}

SceneRenderer::~SceneRenderer() {
    // The hook captured this object and must not be called after it is gone. The textures below
    // belong to the SDL renderer, so this destructor has to run while that still exists.
    ui::Text::SetMeasure({});
    for (const auto& entry : screenTextures_) {
        SDL_DestroyTexture(entry.second.texture);
    }
}

void SceneRenderer::Draw(const DrawList& list) {
    // The size is read anew each frame, because the y flips in the drawing methods depend on the
    // current height.
    SDL_GetRendererOutputSize(renderer_, &screenWidth_, &screenHeight_);
    copier_.BeginFrame(screenWidth_, screenHeight_);
    const SDL_Color clear = ToSdl(background_);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Makes the first camera item compute its mapping again: a camera may have moved since the
    // last frame while its address is the same.
    camera_ = nullptr;
    for (const DrawItem& item : list.Items()) {
        // An item with a camera is cut to that camera's view and its own clip is not looked at;
        // one without a camera uses its own clip, or the whole screen.
        if (item.camera != nullptr) {
            if (item.camera != camera_) {
                UseCamera(*item.camera);
            }
            const auto view = ClipRect(item.camera->PixelRect(), screenHeight_);
            copier_.SetClip(&view);
        } else if (item.clip) {
            const auto clip = ClipRect(*item.clip, screenHeight_);
            copier_.SetClip(&clip);
        } else {
            copier_.SetClip(nullptr);
        }
        switch (item.kind) {
            case DrawKind::Sprite:
                DrawSprite(item);
                break;
            case DrawKind::SpriteBatch:
                DrawSpriteBatch(item);
                break;
            case DrawKind::Particles:
                DrawParticles(item);
                break;
            case DrawKind::Image:
                DrawImage(item);
                break;
            case DrawKind::Mesh:
                DrawMesh(item);
                break;
            case DrawKind::Text:
                DrawText(item);
                break;
            case DrawKind::ScreenTexture:
                DrawScreenTexture(item);
                break;
            case DrawKind::Clear:
                DrawClear(item);
                break;
        }
    }
    copier_.SetClip(nullptr);
    textures_.ReleaseUnused();
    texts_.EndFrame();
    // Has to follow the drawing, which sets the marks that this sweep reads.
    ReleaseUnusedScreenTextures();
}

// Fills one camera's area with its background. The item must have a camera.
void SceneRenderer::DrawClear(const DrawItem& item) {
    const auto area = ClipRect(item.camera->PixelRect(), screenHeight_);
    const SDL_Rect box{area.x, area.y, area.width, area.height};
    const SDL_Color colour = ToSdl(item.camera->Background());
    // The fill replaces what is there. Blending comes back on afterwards, because the other
    // methods rely on it for transparency and do not set it themselves.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, 255);
    SDL_RenderFillRect(renderer_, &box);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::DrawScreenTexture(const DrawItem& item) {
    const world::Texture2D* image = item.screenTexture->ScreenTextureImage();
    if (image == nullptr || image->Width() == 0 || image->Height() == 0 || item.camera == nullptr) {
        return;
    }
    SDL_Texture* texture = ScreenTextureUpload(*image);
    if (texture == nullptr) {
        return;
    }
    // On a screen 600 high, an area with y 100 and height 400 has its top at 100; a rectangle with
    // y 20 inside it then starts at 120.
    const ui::Rect area = item.camera->PixelRect();
    const ui::Rect rect = item.screenTexture->ScreenTextureRect();
    // The camera's area counts from the bottom edge, the texture's rectangle from its top-left.
    const float top = static_cast<float>(screenHeight_) - (area.y + area.height);
    const SDL_FRect target{area.x + rect.x, top + rect.y, rect.width, rect.height};
    // The texture's rows count upwards.
    SDL_RenderCopyExF(renderer_, texture, nullptr, &target, 0.0, nullptr, SDL_FLIP_VERTICAL);
}

// Returns the texture holding the image's pixels, uploading them on first use. Lookup is by
// revision number alone, so changed pixels show up only under a new number.
SDL_Texture* SceneRenderer::ScreenTextureUpload(const world::Texture2D& image) {
    const auto found = screenTextures_.find(image.Revision());
    if (found != screenTextures_.end()) {
        found->second.used = true;
        return found->second.texture;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.Width(), image.Height());
    if (texture == nullptr) {
        // A failure is not stored, so the next frame that draws the image tries again.
        return nullptr;
    }
    // Four bytes per pixel with no padding between rows; the pixel buffer has to hold width times
    // height times 4 bytes.
    SDL_UpdateTexture(texture, nullptr, image.Pixels().data(), image.Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Starts out marked as used, so it survives the sweep at the end of this frame.
    screenTextures_.emplace(image.Revision(), ScreenTextureEntry{texture, true});
    return texture;
}

// Destroys textures that were not drawn since the last sweep and clears the mark on the rest. A
// texture drawn in one frame and not in the next goes at the end of that next frame.
void SceneRenderer::ReleaseUnusedScreenTextures() {
    for (auto entry = screenTextures_.begin(); entry != screenTextures_.end();) {
        if (!entry->second.used) {
            SDL_DestroyTexture(entry->second.texture);
            entry = screenTextures_.erase(entry);
            continue;
        }
        entry->second.used = false;
        ++entry;
    }
}

void SceneRenderer::UseCamera(const world::Camera& camera) {
    camera_ = &camera;
    // Projects the world origin and the three unit points once, and keeps how far a step along
    // each axis moves on the screen. ToScreen then needs no camera call per corner. This holds for
    // a projection in which equal steps stay equal, that is, one without perspective.
    cameraOrigin_ = camera.WorldToScreenPoint(engine::Vector3::Zero());
    cameraAxes_[0] = camera.WorldToScreenPoint(engine::Vector3{1.0f, 0.0f, 0.0f}) - cameraOrigin_;
    cameraAxes_[1] = camera.WorldToScreenPoint(engine::Vector3{0.0f, 1.0f, 0.0f}) - cameraOrigin_;
    cameraAxes_[2] = camera.WorldToScreenPoint(engine::Vector3{0.0f, 0.0f, 1.0f}) - cameraOrigin_;
}

engine::Vector3 SceneRenderer::ToScreen(const engine::Vector3& world) const {
    // With the origin at (400, 300) and an x axis of (50, 0), world point (2, 0, 0) lands at (500,
    // 300). The result still counts y upwards, and it belongs to the camera last given to
    // UseCamera.
    return cameraOrigin_ + cameraAxes_[0] * world.x + cameraAxes_[1] * world.y + cameraAxes_[2] * world.z;
}

// Takes SDL coordinates: x and y are the upper-left corner, already flipped by the caller.
void SceneRenderer::DrawPlaceholder(float x, float y, float width, float height, float alpha) {
    // Magenta with a dark cross: plainly not art, so a missing sprite is noticed.
    const SDL_FRect box{x, y, width, height};
    SDL_SetRenderDrawColor(renderer_, 255, 0, 255, Channel(alpha));
    SDL_RenderFillRectF(renderer_, &box);
    SDL_SetRenderDrawColor(renderer_, 40, 0, 40, Channel(alpha));
    SDL_RenderDrawRectF(renderer_, &box);
    SDL_RenderDrawLineF(renderer_, x, y, x + width, y + height);
    SDL_RenderDrawLineF(renderer_, x + width, y, x, y + height);
}

void SceneRenderer::DrawSprite(const DrawItem& item) {
    const world::SpriteRenderer& renderer = *item.sprite;
    DrawQuad(renderer.Sprite(), renderer.GetTransform().LocalToWorldMatrix(), renderer.Color(),
             renderer.FlipX(), renderer.FlipY());
}

void SceneRenderer::DrawSpriteBatch(const DrawItem& item) {
    for (const world::SpriteBatch::Quad& quad : item.batch->Quads()) {
        // The quads of a batch share the item's camera and clip, but each has its own matrix,
        // colour and flips.
        DrawQuad(quad.sprite, quad.toWorld, quad.color, quad.flipX, quad.flipY);
    }
}

// Draws one sprite centred on the matrix's origin. The four corners are transformed to the screen,
// and their positions decide between a plain copy and two triangles.
void SceneRenderer::DrawQuad(const assets::Sprite& sprite, const engine::Matrix4x4& toWorld, ui::Color color,
                             bool flipX, bool flipY) {
    const SpriteTextureCache::Picture* picture = textures_.Find(sprite.key);
    SDL_Texture* texture = picture != nullptr ? picture->texture : nullptr;
    TextureSize size{sprite.width, sprite.height};
    // The size named by the sprite wins; the picture's own size is used if either side of it is
    // missing.
    if (picture != nullptr && (size.width <= 0.0f || size.height <= 0.0f)) {
        size = {static_cast<float>(picture->width), static_cast<float>(picture->height)};
    }
    const float ppu = sprite.pixelsPerUnit;
    // Written as a negated comparison so that NaN is turned away too. A sprite with neither a
    // picture nor a size of its own also ends here, with nothing drawn.
    if (!(ppu > 0.0f) || !std::isfinite(ppu) || size.width <= 0.0f || size.height <= 0.0f) {
        return;
    }
    // A sprite 64 pixels wide at 32 pixels per unit is 2 units wide, so its corners lie 1 unit to
    // either side.
    const float halfWidth = size.width / ppu * 0.5f;
    const float halfHeight = size.height / ppu * 0.5f;
    const std::array<engine::Vector3, 4> local{
        engine::Vector3{-halfWidth, -halfHeight, 0.0f}, engine::Vector3{halfWidth, -halfHeight, 0.0f},
        engine::Vector3{halfWidth, halfHeight, 0.0f}, engine::Vector3{-halfWidth, halfHeight, 0.0f}};
    // Corners run from lower-left counter-clockwise. Texture rows count from the top, so the lower
    // corners have a v of 1.
    std::array<ui::Vector2, 4> uv{ui::Vector2{0.0f, 1.0f}, ui::Vector2{1.0f, 1.0f}, ui::Vector2{1.0f, 0.0f},
                                  ui::Vector2{0.0f, 0.0f}};
    for (ui::Vector2& corner : uv) {
        corner.x = flipX ? 1.0f - corner.x : corner.x;
        corner.y = flipY ? 1.0f - corner.y : corner.y;
    }
    if (texture == nullptr) {
        // A missing picture becomes a magenta quad of the right size and place, keeping the
        // sprite's transparency.
        color = ui::Color{1.0f, 0.0f, 1.0f, color.a};
    }
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < 4; ++i) {
        const engine::Vector3 screen = ToScreen(toWorld.MultiplyPoint(local[i]));
        vertices[i].position = SDL_FPoint{screen.x, static_cast<float>(screenHeight_) - screen.y};
        vertices[i].color = ToSdl(color);
        vertices[i].tex_coord = SDL_FPoint{uv[i].x, uv[i].y};
    }
    // Lower-left, lower-right and upper-left corner: enough to tell whether the edges still follow
    // the screen axes.
    const SDL_FPoint& a = vertices[0].position;
    const SDL_FPoint& b = vertices[1].position;
    const SDL_FPoint& d = vertices[3].position;
    constexpr float kStraight = 0.01f;
    // The bottom edge has to be level and the left edge upright to within a hundredth of a pixel.
    // A quarter turn fails this and goes to the triangles.
    if (texture != nullptr && std::abs(a.y - b.y) < kStraight && std::abs(a.x - d.x) < kStraight) {
        // Unrotated, the common case: a plain copy is far cheaper than triangles in software.
        const SDL_FRect target{std::min(a.x, b.x), std::min(a.y, d.y), std::abs(b.x - a.x),
                               std::abs(d.y - a.y)};
        // The target has lost the direction of its edges, so mirroring is worked out from signs:
        // it is needed when the screen position and the texture coordinate run in opposite
        // directions. A flipped sprite under a negative x scale reverses both, the product is
        // positive, and no flip is applied.
        const bool flipH = (b.x - a.x) * (vertices[1].tex_coord.x - vertices[0].tex_coord.x) < 0.0f;
        const bool flipV = (d.y - a.y) * (vertices[3].tex_coord.y - vertices[0].tex_coord.y) < 0.0f;
        const int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
        copier_.Copy(*picture, nullptr, target, flip, vertices[0].color);
        return;
    }
    if (texture != nullptr) {
        // The vertex colour tints already.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // Two triangles that share the diagonal from lower-left to upper-right.
    static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices.data(), 4, kIndices.data(), 6);
}

// Stands in for an effect with a ring of eight dots that widens and fades over each cycle. The
// item must have a camera.
void SceneRenderer::DrawParticles(const DrawItem& item) {
    const world::ParticleSystem& effect = *item.particles;
    // A duration of zero or less would break the division, so one second is used instead.
    const double duration = effect.Duration() > 0.0 ? effect.Duration() : 1.0;
    // How far the current cycle has come, from 0 up to 1: at 2.5 seconds of a 2 second effect it
    // is 0.25, which gives a radius of 0.15 units and three quarters of the tint's alpha.
    const double progress = std::fmod(effect.PlaybackTime(), duration) / duration;
    // The colour comes from a sprite renderer on the same object, if there is one.
    const world::SpriteRenderer* beside = effect.Owner().GetComponent<world::SpriteRenderer>();
    const ui::Color tint = beside != nullptr ? beside->Color() : ui::Color::White();
    const engine::Vector3 centre = effect.GetTransform().Position();
    const float radius = kParticleSpreadUnits * static_cast<float>(progress);
    const float alpha = tint.a * static_cast<float>(1.0 - progress);
    SDL_SetRenderDrawColor(renderer_, Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(alpha));
    for (int i = 0; i < kParticleCount; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kParticleCount;
        // Spread along the camera's own right and up directions, so the ring faces the viewer
        // however the camera is turned.
        const engine::Vector3 point = centre + item.camera->Right() * (radius * std::cos(angle)) +
                                      item.camera->Up() * (radius * std::sin(angle));
        const engine::Vector3 screen = ToScreen(point);
        // The dot's size is in screen pixels and does not change with the zoom.
        const SDL_FRect dot{screen.x - kParticleSizePixels * 0.5f,
                            static_cast<float>(screenHeight_) - screen.y - kParticleSizePixels * 0.5f,
                            kParticleSizePixels, kParticleSizePixels};
        SDL_RenderFillRectF(renderer_, &dot);
    }
}

// Draws an image in one of three ways: filled images as triangles, images without a sprite as a
// flat box, and the rest as one or more copied quads.
void SceneRenderer::DrawImage(const DrawItem& item) {
    const ui::Image& image = *item.image;
    const ui::Rect rect = image.GetRectTransform().ScreenRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    ui::Color color = image.GetColor();
    // The item's alpha multiplies the image's own; a fully transparent image is skipped before its
    // picture is looked up.
    color.a *= item.alpha;
    if (color.a <= 0.0f) {
        return;
    }
    const float height = static_cast<float>(screenHeight_);
    const auto& sprite = image.GetSprite();
    const SpriteTextureCache::Picture* picture = nullptr;
    SDL_Texture* texture = nullptr;
    TextureSize textureSize;
    // A sprite with an empty key counts as no sprite: it gets the flat box and the warning, not
    // the placeholder for a picture that cannot be found.
    if (sprite && !sprite->key.empty()) {
        picture = textures_.Find(sprite->key);
        if (picture == nullptr) {
            DrawPlaceholder(rect.x, height - rect.YMax(), rect.width, rect.height, color.a);
            return;
        }
        texture = picture->texture;
        textureSize = {static_cast<float>(picture->width), static_cast<float>(picture->height)};
    }
    if (texture == nullptr) {
        WarnImageWithoutSprite(image);
    }
    if (image.Type() == ui::ImageType::Filled) {
        // This also works without a texture: the same shape is then drawn in the plain colour.
        const auto triangles = ImageGeometry::Filled(rect, image.GetFillMethod(), image.FillOrigin(),
                                                     image.FillClockwise(), image.FillAmount());
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(triangles.size());
        for (const TexturedVertex& vertex : triangles) {
            vertices.push_back(SDL_Vertex{SDL_FPoint{vertex.position.x, height - vertex.position.y},
                                          ToSdl(color), SDL_FPoint{vertex.uv.x, 1.0f - vertex.uv.y}});
        }
        if (texture != nullptr) {
            // The vertex colour tints already.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        // Without an index list, the vertices are taken three at a time, which is how Filled
        // delivers them.
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                           0);
        return;
    }
    // Past this branch there is a texture, and with it a sprite and a picture, so the code below
    // uses both without checking.
    if (texture == nullptr) {
        const SDL_Color fill = ToSdl(color);
        SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
        const SDL_FRect box{rect.x, height - rect.YMax(), rect.width, rect.height};
        SDL_RenderFillRectF(renderer_, &box);
        return;
    }
    // Sprite pixels may differ from the picture's when the sprite names its own size.
    const float spriteWidth = sprite->width > 0.0f ? sprite->width : textureSize.width;
    const float spriteHeight = sprite->height > 0.0f ? sprite->height : textureSize.height;
    // Texture pixels per sprite pixel: a picture 128 wide for a sprite that says 64 gives 2, so
    // sprite column 10 is texture column 20.
    const float toTextureX = textureSize.width / spriteWidth;
    const float toTextureY = textureSize.height / spriteHeight;
    std::vector<TexturedQuad> quads;
    // A sliced image whose sprite has no border is drawn whole, like a simple one.
    if (image.Type() == ui::ImageType::Sliced && !sprite->border.IsZero()) {
        // Slicing works from the sprite's size, so it gets a copy in which a missing size has been
        // filled in.
        assets::Sprite sized = *sprite;
        sized.width = spriteWidth;
        sized.height = spriteHeight;
        const ui::Canvas* canvas = image.GetCanvas();
        const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
        // At a canvas scale of 2 and a PixelsPerUnit of 1, a border of 10 sprite pixels takes up
        // 20 screen pixels.
        quads = ImageGeometry::Sliced(rect, sized, scale / image.PixelsPerUnit(), image.FillCenter());
    } else {
        quads.push_back(ImageGeometry::Simple(rect, {spriteWidth, spriteHeight}, image.PreserveAspect()));
    }
    const SDL_Color tint = ToSdl(color);
    for (const TexturedQuad& quad : quads) {
        // The source counts from the bottom and the texture from the top: in a picture 100 high, a
        // slice from 80 to 100 starts at texture row 0.
        const SpriteTextureCache::PixelRect source{
            static_cast<int>(std::lround(quad.source.x * toTextureX)),
            static_cast<int>(std::lround(textureSize.height - quad.source.YMax() * toTextureY)),
            static_cast<int>(std::lround(quad.source.width * toTextureX)),
            static_cast<int>(std::lround(quad.source.height * toTextureY))};
        const SDL_FRect target{quad.destination.x, height - quad.destination.YMax(), quad.destination.width,
                               quad.destination.height};
        copier_.Copy(*picture, &source, target, 0, tint);
    }
}

void SceneRenderer::WarnImageWithoutSprite(const ui::Graphic& image) {
    // Every image of the game's views has a picture: a bare box is art that is missing.
    std::string path = ObjectPath(image.Owner());
    // Inserting succeeds only the first time, so a path is logged once and not in each frame.
    // Objects with the same path share that one warning.
    if (imagesWithoutSprite_.insert(path).second) {
        log::Logger::Warning("Backend> The image \"{}\" has no sprite; drawn as a flat box", path);
    }
}

// Draws a mesh whose vertices are in the local space of its rectangle. The colour comes from the
// vertices; the graphic's own colour is used only for the placeholder's alpha.
void SceneRenderer::DrawMesh(const DrawItem& item) {
    const ui::MeshGraphic& graphic = *item.mesh;
    const ui::Mesh& mesh = graphic.GetMesh();
    if (mesh.vertices.empty() || mesh.indices.empty()) {
        return;
    }
    const float height = static_cast<float>(screenHeight_);
    const auto& sprite = graphic.ActiveSprite();
    SDL_Texture* texture = nullptr;
    if (sprite && !sprite->key.empty()) {
        const SpriteTextureCache::Picture* picture = textures_.Find(sprite->key);
        if (picture == nullptr) {
            // The mesh's shape is of no use without its picture, so the placeholder covers the
            // whole rectangle.
            const ui::Rect rect = graphic.GetRectTransform().ScreenRect();
            DrawPlaceholder(rect.x, height - rect.YMax(), rect.width, rect.height,
                            graphic.GetColor().a * item.alpha);
            return;
        }
        texture = picture->texture;
    } else {
        // A mesh without a sprite is still drawn, in its vertex colours alone.
        WarnImageWithoutSprite(graphic);
    }
    // Fetched once for the whole mesh and applied to each vertex.
    const ui::ScreenMapping toScreen = graphic.GetRectTransform().LocalToScreen();
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const ui::MeshVertex& vertex : mesh.vertices) {
        const ui::Vector2 screen = toScreen.Apply({vertex.position.x, vertex.position.y});
        ui::Color color = vertex.color;
        color.a *= item.alpha;
        vertices.push_back(SDL_Vertex{SDL_FPoint{screen.x, height - screen.y}, ToSdl(color),
                                      SDL_FPoint{vertex.uv.x, 1.0f - vertex.uv.y}});
    }
    if (texture != nullptr) {
        // The vertex colours tint already.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // SDL refuses indices outside the vertices, so a faulty mesh draws nothing rather than reading
    // past them.
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

// Hands the label to the text cache. The rectangle is already in screen pixels, so the canvas
// scale goes along separately; without a canvas it is 1.
void SceneRenderer::DrawText(const DrawItem& item) {
    const ui::Text& text = *item.text;
    const ui::Rect rect = text.GetRectTransform().ScreenRect();
    const ui::Canvas* canvas = text.GetCanvas();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    texts_.Draw(text, rect, scale, item.alpha, screenHeight_);
}

}  // namespace tobrins::platform::backend
