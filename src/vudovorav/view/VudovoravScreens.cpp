/*
 * Passes the game's requests on to the window and popup managers and keeps track of the open game
 * window. OpenWindow stores a weak link to the window's object; calls that act on the window go
 * through Window(), which checks the link afresh, and they do nothing when it gives null.
 * Countdown and ShowEndPopup do not need the window: each opens a popup and waits until it has
 * finished.
 */
#include "vudovorav/view/VudovoravScreens.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "ui/popup/PopupController.h"
#include "ui/window/WindowCloseReason.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowSource.h"
#include "vudovorav/view/VudovoravEndPopup.h"
#include "vudovorav/view/VudovoravTimerPopup.h"
#include "vudovorav/view/VudovoravWindow.h"

namespace tobrins::vudovorav::view {

using platform::task::Task;

VudovoravScreens::VudovoravScreens(ui::window::WindowController& windows, ui::popup::PopupController& popups)
    : windows_(windows), popups_(popups) {}

VudovoravScreens::~VudovoravScreens() = default;

void VudovoravScreens::HideAllWindows() {
    windows_.HideAll();
}

void VudovoravScreens::ShowAllWindows() {
    windows_.ShowAll();
}

VudovoravWindow* VudovoravScreens::Window() const {
    // The lock lasts for this call alone, so callers use the returned pointer at once and do not
    // store it.
    const auto object = window_.lock();
    if (object == nullptr || object->IsDestroyed()) {
        return nullptr;
    }
    auto* window = object->GetComponent<VudovoravWindow>();
    return window != nullptr && !window->IsClosed() ? window : nullptr;
}

Task<> VudovoravScreens::OpenWindow() {
    Task<VudovoravWindow*> opened =
        windows_.ShowWindowOfType<VudovoravWindow>(ui::window::WindowSource::Unknown);
    VudovoravWindow* window = co_await std::move(opened);
    // A window that does not open is an error, while Countdown passes over a popup that does not.
    if (window == nullptr) {
        throw std::runtime_error("The vudovorav window cannot open");
    }
    window_ = window->Owner().Weak();
}

void VudovoravScreens::SetState(const VudovoravGameData& state) {
    if (VudovoravWindow* window = Window()) {
        window->SetState(state);
    }
}

VudovoravJoystickReading VudovoravScreens::Joystick() const {
    const VudovoravWindow* window = Window();
    // Without a window the reading is a default one, so callers need not check first.
    return window != nullptr ? window->Joystick() : VudovoravJoystickReading{};
}

void VudovoravScreens::HideJoystick() {
    if (VudovoravWindow* window = Window()) {
        window->HideJoystick();
    }
}

void VudovoravScreens::ShowProgressBars(const std::vector<VudovoravProgressBar*>& bars,
                                        platform::world::Camera* camera) {
    if (VudovoravWindow* window = Window()) {
        window->ShowProgressBars(bars, camera);
    }
}

void VudovoravScreens::CloseWindow() {
    if (VudovoravWindow* window = Window()) {
        // A window kept for the next drive must not hold on to this level's bars.
        window->ShowProgressBars({}, nullptr);
        window->Close(ui::window::WindowCloseReason::Undefined);
    }
    // Outside the if, so the link is dropped even when the window was already closed.
    window_.reset();
}

Task<> VudovoravScreens::Countdown() {
    Task<VudovoravTimerPopup*> opened = popups_.ShowPopupOfType<VudovoravTimerPopup>();
    VudovoravTimerPopup* popup = co_await std::move(opened);
    if (popup == nullptr) {
        // The drive goes on without its countdown.
        co_return;
    }
    Task<> countdown = popup->Countdown();
    co_await std::move(countdown);
}

Task<> VudovoravScreens::ShowEndPopup(std::int32_t points) {
    // Show works through the controller's members; as a local of this coroutine, the controller
    // lives until the wait below ends.
    VudovoravEndPopupController controller(popups_);
    Task<> shown = controller.Show(points);
    co_await std::move(shown);
}

}  // namespace tobrins::vudovorav::view
