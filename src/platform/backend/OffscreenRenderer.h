#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/backend/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace tobrins::platform::engine {
class Scene;
}

namespace tobrins::platform::backend {

class SceneRenderer;

// Draws scenes with the software renderer into memory, with no window: for pictures of a
// headless run and for measuring the drawing itself. The caller sets the device's screen to
// the same size, as the window does.
class OffscreenRenderer {
public:
    // Nothing, after a log line naming the failing call, when SDL cannot make the surface or renderer.
    static std::unique_ptr<OffscreenRenderer> Create(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    void Draw(const std::vector<engine::Scene*>& scenes);
    // Writes the last drawn picture as a PNG; false after a log line.
    bool SaveScreenshot(const std::filesystem::path& file);
    std::size_t ItemCount() const { return list_.Items().size(); }

private:
    OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer);

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SceneRenderer> scene_;
    DrawList list_;
};

}  // namespace tobrins::platform::backend
