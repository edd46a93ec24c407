#pragma once

#include <functional>
#include <memory>

#include "platform/task/Task.h"
#include "ui/window/WindowCloseReason.h"
#include "ui/window/minigames/IMiniGameWindowController.h"

namespace tobrins::analytics {
class MiniGameEvents;
}
namespace tobrins::minigames {
class MiniGameJettonsSectionController;
class MiniGameService;
}  // namespace tobrins::minigames
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::window {
class BaseWindow;
class WindowController;
}  // namespace tobrins::ui::window

namespace tobrins::ui::window::minigames {

class MiniGameWindowProvider;

// Opens the mini-game window and plays the mode's mini-game in it. While the window is open the
// resource bar and the bottom HUD panel are off, the close button follows the game's input block,
// and the info button opens the storage info popup. Closing clears the game's drawing, brings the
// HUD panels back and ends the jettons section's ad impression.
//
// The window shares what it needs with its subscriptions, so the caller may drop the controller
// once Show has started.
class MiniGameWindowController final : public IMiniGameWindowController {
public:
    // The HUD's panels the window hides while it is open: each look-up waits until its panel is open.
    struct HudPanels {
        std::function<platform::task::Task<BaseWindow*>()> resourceWindow;
        std::function<platform::task::Task<BaseWindow*>()> bottomPanel;
    };

    MiniGameWindowController(WindowController& windows, tobrins::minigames::MiniGameService& miniGames,
                             analytics::MiniGameEvents& events,
                             tobrins::minigames::MiniGameJettonsSectionController& jettonsSection,
                             popup::PopupController& popups, HudPanels panels);
    ~MiniGameWindowController() override;

    // Completes once the game has been drawn into the window (at once when the window does not
    // open, or closes before the HUD panels were found).
    platform::task::Task<> Show() override;
    // Enables the close button exactly while the game needs no input block.
    void OnInputBlockNeeded(bool value);
    // Opens the storage info popup; not awaited.
    void OnInfoButtonClicked();

    MiniGameWindowProvider* Window() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace tobrins::ui::window::minigames
