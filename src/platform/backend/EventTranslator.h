#pragma once

#include <cstdint>
#include <optional>

#include "platform/backend/WindowEvents.h"
#include "platform/ui/Vector2.h"

union SDL_Event;

namespace tobrins::platform::input {
class PointerDevice;
}

namespace tobrins::platform::backend {

// Turns window events into the game's input and lifecycle:
// - the mouse and the first finger on a touch screen become pointer 0's presses, moves and
//   releases on the pointer device, at screen pixels with the origin at the lower-left corner
//   (the mouse events SDL makes up from touches are left out, so a touch counts once);
// - the wheel scrolls the scroll view under the mouse;
// - Escape (and a phone's back key) presses the back button;
// - closing the window asks the application to quit; focus changes and minimising are reported.
class EventTranslator {
public:
    static constexpr float kWheelStepPixels = 60.0f;

    EventTranslator(input::PointerDevice& pointer, WindowEvents events);

    // The window's size in its own coordinates and in drawn pixels (they differ on dense displays).
    void SetScreen(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    void Handle(const SDL_Event& event);

    // Scrolls the scroll view under the screen point by wheel steps (positive: towards the top
    // or the left); false when there is none.
    static bool ScrollAt(ui::Vector2 screenPoint, ui::Vector2 steps);

private:
    ui::Vector2 FromWindow(float x, float y) const;
    void HandleWindowEvent(std::uint8_t event);

    input::PointerDevice& pointer_;
    WindowEvents events_;
    float windowWidth_ = 1.0f;
    float windowHeight_ = 1.0f;
    float pixelWidth_ = 1.0f;
    float pixelHeight_ = 1.0f;
    std::optional<std::int64_t> finger_;
    bool minimised_ = false;
};

}  // namespace tobrins::platform::backend
