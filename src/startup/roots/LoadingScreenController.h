#pragma once

#include <memory>
#include <string_view>

#include "common/EventType.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::state {
class AddressablesService;
}
namespace tobrins::ui {
class UIProvider;
}
namespace tobrins::ui::window::loading {
class AbstractLoadingWindow;
}

namespace tobrins::startup {

// Covers a scene reload with the reload window of the mode being entered (the main game's or the
// live events'), with the mode's name and loading picture, and takes the first-load window away
// once the first game scene of the run is up.
class LoadingScreenController {
public:
    LoadingScreenController(ui::UIProvider& uiProvider, state::AddressablesService& addressablesService);
    LoadingScreenController(const LoadingScreenController&) = delete;
    LoadingScreenController& operator=(const LoadingScreenController&) = delete;

    void ShowReloadScreenForEvent(std::string_view eventId, common::EventType eventType);
    // Nothing when no reload window is shown.
    void HideReloadScreen();
    void HideFirstLoadScreen();

    // The reload window shown now, or nullptr.
    ui::window::loading::AbstractLoadingWindow* ShownReloadWindow() const;

private:
    ui::UIProvider& uiProvider_;
    state::AddressablesService& addressablesService_;
    ui::window::loading::AbstractLoadingWindow* window_ = nullptr;
    std::weak_ptr<platform::engine::GameObject> windowObject_;
};

}  // namespace tobrins::startup
