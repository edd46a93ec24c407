#pragma once

#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "ui/window/BaseWindow.h"

namespace tobrins::platform::engine {
class Transform;
}

namespace tobrins::ui::window::minigames {

// The full-screen window the mode's mini-game is played in. Parts: "Background", "Header" with
// "Header/Title", "Header/CloseButton" and "Header/InfoButton", and "MiniGameVisualisationRoot",
// the place under which the game draws itself.
class MiniGameWindowProvider : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "MiniGameWindowProvider";
    static constexpr std::string_view TemplateKey = "MiniGameWindow";
    static constexpr const char* TitleToken = "MiniGameWindowNew_Title";

    static void Build(platform::engine::GameObject& root);

    std::string_view WindowType() const override { return ViewType; }
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<MiniGameWindowProvider>();
    }

    // The game's place; the window itself when its template lacks one.
    platform::engine::Transform& MiniGameVisualisationRoot() const;
    // Switches the header's close button; nothing without one.
    void SetCloseButtonEnabled(bool enabled);
    bool IsCloseButtonEnabled() const;
    // Every press of the info button; nothing without one.
    platform::reactive::Observable<platform::reactive::Unit> InfoButtonClicks() const;
};

}  // namespace tobrins::ui::window::minigames
