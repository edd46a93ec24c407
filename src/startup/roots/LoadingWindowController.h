#pragma once

#include <memory>
#include <string>

#include "platform/engine/tween/Tween.h"

namespace tobrins::analytics {
class HelpDeskService;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::state {
class GlobalUserDataContainer;
}
namespace tobrins::ui {
class UIProvider;
}
namespace tobrins::ui::window::loading {
class MainLoadingWindowProvider;
}

namespace tobrins::startup {

// Drives the first-load window while the global services start: it takes the boot scene's window
// under the interface's loading root, where it stays when the boot scene goes, and shows the
// start-up's progress on it through a short tween, the player id once the records are read, and
// the help button once the help desk is there.
class LoadingWindowController {
public:
    static constexpr double ProgressTweenSeconds = 0.25;

    LoadingWindowController(state::GlobalUserDataContainer& globalUser,
                            analytics::HelpDeskService& helpDeskService, std::string applicationVersion);
    ~LoadingWindowController();
    LoadingWindowController(const LoadingWindowController&) = delete;
    LoadingWindowController& operator=(const LoadingWindowController&) = delete;

    // Without a window (a start nobody watches) only the progress is kept.
    void Initialize(ui::UIProvider& uiProvider, ui::window::loading::MainLoadingWindowProvider* window);

    // The target the bar moves to; setting it starts the tween there from what the bar shows now.
    float LoadingProgress() const { return loadingProgress_; }
    void SetLoadingProgress(float value);
    float VisibleProgress() const { return visibleProgress_; }

private:
    void ShowPlayerUid();
    void ShowVisibleProgress(float value);
    // The window while its object is there.
    ui::window::loading::MainLoadingWindowProvider* Window() const;

    state::GlobalUserDataContainer& globalUser_;
    analytics::HelpDeskService& helpDeskService_;
    std::string applicationVersion_;
    ui::window::loading::MainLoadingWindowProvider* window_ = nullptr;
    std::weak_ptr<platform::engine::GameObject> windowObject_;
    platform::engine::tween::Tween tween_;
    float visibleProgress_ = 0.0f;
    float loadingProgress_ = 0.0f;
};

}  // namespace tobrins::startup
