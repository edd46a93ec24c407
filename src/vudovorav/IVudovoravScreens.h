#pragma once

#include <cstdint>
#include <vector>

#include "platform/task/Task.h"
#include "platform/ui/Vector2.h"
#include "vudovorav/VudovoravGameData.h"

namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::vudovorav {

class VudovoravProgressBar;

// What the joystick of the game window reads now: the centre of its background and the touch
// point as of the last drag (screen pixels), and how far it is pushed (0 while not held, up to 1).
struct VudovoravJoystickReading {
    platform::ui::Vector2 BasePoint;
    platform::ui::Vector2 TouchPoint;
    float Magnitude = 0.0f;
};

// The game's screens as one run uses them: the game's window, the countdown popup before the
// drive and the end popup, and the game's own windows hidden meanwhile.
class IVudovoravScreens {
public:
    virtual ~IVudovoravScreens() = default;

    // Every open window of the game switched off, each keeping its place, and on again.
    virtual void HideAllWindows() = 0;
    virtual void ShowAllWindows() = 0;

    // Opens the game window; fails when it cannot open.
    virtual platform::task::Task<> OpenWindow() = 0;
    // Nothing while the window is not open.
    virtual void SetState(const VudovoravGameData& state) = 0;
    virtual VudovoravJoystickReading Joystick() const = 0;
    virtual void HideJoystick() = 0;
    // Draws the bars over the drive where the camera shows their objects, until the window
    // closes; bars or a camera that go before are left alone. Nothing while the window is not open.
    virtual void ShowProgressBars(const std::vector<VudovoravProgressBar*>& bars,
                                  platform::world::Camera* camera) = 0;
    // Nothing while the window is not open.
    virtual void CloseWindow() = 0;

    // The countdown popup: ends once it has closed.
    virtual platform::task::Task<> Countdown() = 0;
    // The end popup with the points: ends once the player has taken the rewards and it closed;
    // fails when it cannot open.
    virtual platform::task::Task<> ShowEndPopup(std::int32_t points) = 0;
};

}  // namespace tobrins::vudovorav
