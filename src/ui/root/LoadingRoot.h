#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui::window::loading {
class AbstractLoadingWindow;
}

namespace tobrins::ui {

// The root the loading windows hang under, over every other screen but the topmost popups: the
// two reload windows of the interface's template (first and second child, hidden) and, from the
// start-up on, the first-load window of the boot scene (third child).
class LoadingRoot : public platform::engine::Behaviour {
public:
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // The component and the two reload windows on the object.
    static LoadingRoot& Build(platform::engine::GameObject& object);

    window::loading::AbstractLoadingWindow* MainLoadingWindow() const { return mainLoadingWindow_; }
    window::loading::AbstractLoadingWindow* EventLoadingWindow() const { return eventLoadingWindow_; }
    window::loading::AbstractLoadingWindow* FirstLoadingWindow() const { return firstLoadingWindow_; }
    void SetFirstLoadingWindow(window::loading::AbstractLoadingWindow* window) {
        firstLoadingWindow_ = window;
    }

private:
    window::loading::AbstractLoadingWindow* mainLoadingWindow_ = nullptr;
    window::loading::AbstractLoadingWindow* eventLoadingWindow_ = nullptr;
    window::loading::AbstractLoadingWindow* firstLoadingWindow_ = nullptr;
};

}  // namespace tobrins::ui
