/*
 * Declares the game's screens on top of two managers it is given, remembering the opened window
 * without owning it. OpenWindow comes before the calls that act on the window; without an open
 * window those have no effect, and Joystick gives a default reading.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "vudovorav/IVudovoravScreens.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::vudovorav::view {

class VudovoravWindow;

// The game's screens on the scene's window and popup managers.
class VudovoravScreens final : public IVudovoravScreens {
public:
    VudovoravScreens(ui::window::WindowController& windows, ui::popup::PopupController& popups);
    ~VudovoravScreens() override;
    VudovoravScreens(const VudovoravScreens&) = delete;
    VudovoravScreens& operator=(const VudovoravScreens&) = delete;

    void HideAllWindows() override;
    void ShowAllWindows() override;
    platform::task::Task<> OpenWindow() override;
    void SetState(const VudovoravGameData& state) override;
    VudovoravJoystickReading Joystick() const override;
    void HideJoystick() override;
    void ShowProgressBars(const std::vector<VudovoravProgressBar*>& bars,
                          platform::world::Camera* camera) override;
    void CloseWindow() override;
    platform::task::Task<> Countdown() override;
    platform::task::Task<> ShowEndPopup(std::int32_t points) override;

    // The open game window; none while it is closed or gone.
    VudovoravWindow* Window() const;

private:
    // Held by reference, not owned: both managers must outlive this object and its running tasks.
    ui::window::WindowController& windows_;
    ui::popup::PopupController& popups_;
    // Set by OpenWindow and reset by CloseWindow; being weak, it does not keep the window's object
    // alive.
    std::weak_ptr<platform::engine::GameObject> window_;
};

}  // namespace tobrins::vudovorav::view
