/*
 * Opens an SDL window with its renderer, or returns null so the caller can go on without one, then
 * turns scenes into pictures. UpdateScreen feeds the current size to both the event translator and
 * the device; it runs once at construction and again on a size change. Drawing goes from the
 * scenes through the draw list to the scene renderer, and the list is rebuilt for each picture.
 */
#include "platform/backend/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/backend/SceneRenderer.h"
#include "platform/backend/Screenshot.h"
#include "platform/device/DeviceInfo.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::backend {
namespace {

using log::Logger;

// Room left for the desktop's panels and the window's frame when the default size is too tall.
constexpr float kDisplayShare = 0.9f;

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Call it straight after the failing SDL call and before any clean-up, since later SDL calls can
// replace the text that SDL_GetError returns.
void Fallback(const char* call) {
    Logger::Warning("Backend> {} failed: {}; running headless", call, SDL_GetError());
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings, input::PointerDevice& pointer,
                                             device::DeviceInfo& device, WindowEvents events) {
    if (!HasDisplay()) {
        Logger::Warning("Backend> No display (neither DISPLAY nor WAYLAND_DISPLAY is set); running headless");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fallback("SDL_InitSubSystem");
        return nullptr;
    }
    int width = std::max(1, settings.width);
    int height = std::max(1, settings.height);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // One factor shrinks both sides, which keeps the shape, and it never enlarges. For
        // 720x1280 on a usable area of 1920x1000 the factors are 2.4 and 900 / 1280 = 0.703, so
        // the window opens at 506x900. If the bounds can't be read, the asked size is kept.
        const float scale =
            std::min({1.0f, static_cast<float>(usable.w) * kDisplayShare / static_cast<float>(width),
                      static_cast<float>(usable.h) * kDisplayShare / static_cast<float>(height)});
        if (scale < 1.0f) {
            width = std::max(1, static_cast<int>(std::floor(static_cast<float>(width) * scale)));
            height = std::max(1, static_cast<int>(std::floor(static_cast<float>(height) * scale)));
        }
    }
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        Fallback("SDL_CreateWindow");
        // SDL counts subsystem starts, so each failure return after the start needs this matching
        // quit.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | (settings.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer == nullptr) {
        // A display without acceleration (a virtual one) still draws in software.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Fallback("SDL_CreateRenderer");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The constructor is private, so make_unique can't reach it. From here on the destructor
    // releases the window, renderer and subsystem.
    return std::unique_ptr<GameWindow>(
        new GameWindow(window, renderer, settings, pointer, device, std::move(events)));
}

GameWindow::GameWindow(SDL_Window* window, SDL_Renderer* renderer, const WindowSettings& settings,
                       input::PointerDevice& pointer, device::DeviceInfo& device, WindowEvents events)
    : window_(window),
      renderer_(renderer),
      device_(device),
      translator_(pointer, std::move(events)),
      scene_(std::make_unique<SceneRenderer>(renderer, settings.font)) {
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && std::isfinite(dpi) && dpi > 0.0f) {
        device_.SetDpi(dpi);
    }
    UpdateScreen();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    Logger::Log("Backend> Window {}x{} ({}x{} pixels), renderer {}", windowWidth, windowHeight, pixelWidth_,
                pixelHeight_, info.name != nullptr ? info.name : "?");
}

GameWindow::~GameWindow() {
    // The scene renderer was built on this SDL renderer, so it goes first. Left to member
    // destruction it would outlive the renderer, because members are destroyed after this body has
    // run.
    scene_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GameWindow::UpdateScreen() {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (SDL_GetRendererOutputSize(renderer_, &pixelWidth_, &pixelHeight_) != 0 || pixelWidth_ <= 0 ||
        pixelHeight_ <= 0) {
        // When the renderer gives no usable size, the window's own size stands in, which treats
        // one window unit as one pixel.
        pixelWidth_ = windowWidth;
        pixelHeight_ = windowHeight;
    }
    translator_.SetScreen(windowWidth, windowHeight, pixelWidth_, pixelHeight_);
    // A size of 0 isn't passed on, so the device keeps the last size it was given.
    if (pixelWidth_ > 0 && pixelHeight_ > 0) {
        device_.SetScreenSize(device::ScreenSize{pixelWidth_, pixelHeight_});
        device_.SetSafeArea(std::nullopt);
    }
}

void GameWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // Done before Handle so that pointer events later in the queue are mapped with the new
            // size.
            UpdateScreen();
        }
        translator_.Handle(event);
    }
}

void GameWindow::Present(const std::vector<engine::Scene*>& scenes) {
    list_.Collect(scenes);
    scene_->Draw(list_);
    SDL_RenderPresent(renderer_);
}

bool GameWindow::SaveScreenshot(const std::vector<engine::Scene*>& scenes,
                                const std::filesystem::path& file) {
    // SDL doesn't promise to keep the back buffer after a present, so the picture is drawn again
    // and written out without presenting it.
    list_.Collect(scenes);
    scene_->Draw(list_);
    return WriteScreenshot(renderer_, file);
}

}  // namespace tobrins::platform::backend
