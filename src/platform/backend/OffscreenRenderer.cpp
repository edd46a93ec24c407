/*
 * Renders scenes into an SDL surface in memory. Create builds the surface and a software renderer
 * on it, Draw collects the scenes into the draw list and hands that to the SceneRenderer, and
 * SaveScreenshot reads the result back from the renderer.
 */
#include "platform/backend/OffscreenRenderer.h"

#include <SDL.h>

#include "platform/backend/SceneRenderer.h"
#include "platform/backend/Screenshot.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::backend {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        log::Logger::Error("Backend> SDL_CreateRGBSurfaceWithFormat failed: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        log::Logger::Error("Backend> SDL_CreateSoftwareRenderer failed: {}", SDL_GetError());
        // The renderer does not own the surface, so it has to be freed separately here and in the
        // destructor.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(surface, renderer));
}

OffscreenRenderer::OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer)
    : surface_(surface), renderer_(renderer), scene_(std::make_unique<SceneRenderer>(renderer)) {}

OffscreenRenderer::~OffscreenRenderer() {
    // The scene's textures belong to the renderer, and the renderer draws into the surface, so
    // they go in that order.
    scene_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Draw(const std::vector<engine::Scene*>& scenes) {
    list_.Collect(scenes);
    scene_->Draw(list_);
}

bool OffscreenRenderer::SaveScreenshot(const std::filesystem::path& file) {
    return WriteScreenshot(renderer_, file);
}

}  // namespace tobrins::platform::backend
