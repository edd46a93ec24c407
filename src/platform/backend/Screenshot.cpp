/*
 * Copies the renderer's current output into a temporary surface of the same size and saves that
 * surface as a PNG.
 */
#include "platform/backend/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Logger.h"

namespace tobrins::platform::backend {

bool WriteScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
    using log::Logger;
    int width = 0;
    int height = 0;
    // The size comes from the renderer, not the window, since on a high-DPI display a window's
    // size in screen units can be smaller than its output in pixels.
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        Logger::Error("Backend> SDL_GetRendererOutputSize failed: {}; no screenshot", SDL_GetError());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Logger::Error("Backend> SDL_CreateRGBSurfaceWithFormat failed: {}; no screenshot", SDL_GetError());
        return false;
    }
    // From here the surface is owned, so the failing branches only log and leave this false, and
    // all paths reach the one SDL_FreeSurface below.
    bool saved = false;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) !=
        0) {
        Logger::Error("Backend> SDL_RenderReadPixels failed: {}; no screenshot", SDL_GetError());
    } else if (IMG_SavePNG(surface, file.c_str()) != 0) {
        Logger::Error("Backend> IMG_SavePNG failed for {}: {}", file.string(), IMG_GetError());
    } else {
        Logger::Log("Backend> Screenshot of {}x{} pixels written to {}", width, height, file.string());
        saved = true;
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace tobrins::platform::backend
