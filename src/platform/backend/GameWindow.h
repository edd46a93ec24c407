#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/DrawList.h"
#include "platform/backend/EventTranslator.h"
#include "platform/backend/WindowEvents.h"

struct SDL_Renderer;
struct SDL_Window;

namespace tobrins::platform::device {
class DeviceInfo;
}

namespace tobrins::platform::engine {
class Scene;
}

namespace tobrins::platform::input {
class PointerDevice;
}

namespace tobrins::platform::backend {

class SceneRenderer;

struct WindowSettings {
    std::string title = "tobrins";
    // The portrait size the window opens with, scaled down to fit the display.
    int width = 720;
    int height = 1280;
    bool vsync = true;
    std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

// The game in a resizable window: the device reports the drawn size as its screen (the whole
// window as the safe area) and the display's density; each frame takes the window's events in
// and draws the scenes.
class GameWindow {
public:
    // Nothing, after one log line saying why (no display, or which SDL call failed), when no
    // window can be opened: the caller runs headless instead.
    static std::unique_ptr<GameWindow> Open(const WindowSettings& settings, input::PointerDevice& pointer,
                                            device::DeviceInfo& device, WindowEvents events);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Takes every waiting event in; a resize updates the device's screen.
    void PumpEvents();
    // Draws what the scenes show and puts it on the screen.
    void Present(const std::vector<engine::Scene*>& scenes);
    // Draws what the scenes show now (the last frame's picture) and writes it as a PNG; false
    // after a log line naming the failing call.
    bool SaveScreenshot(const std::vector<engine::Scene*>& scenes, const std::filesystem::path& file);

    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }

private:
    GameWindow(SDL_Window* window, SDL_Renderer* renderer, const WindowSettings& settings,
               input::PointerDevice& pointer, device::DeviceInfo& device, WindowEvents events);
    void UpdateScreen();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    device::DeviceInfo& device_;
    EventTranslator translator_;
    std::unique_ptr<SceneRenderer> scene_;
    DrawList list_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
};

}  // namespace tobrins::platform::backend
