/*
 * Starts the HUD as one coroutine: opens the windows, hands them over, binds the logic if it was
 * given, then announces the HUD. The subscription made here goes into disposable_, which is also
 * handed to the logic and is emptied by the destructor or when the windows are cleared.
 */
#include "ui/window/gamehud/GameHudInitializer.h"

#include <memory>
#include <utility>

#include "config/SidebarButtonConfigs.h"

#include "platform/log/Logger.h"
#include "ui/window/GameHudEvents.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/gamehud/GameHudMethods.h"
#include "ui/window/gamehud/IResourceWindowController.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/gamehud/SidebarsController.h"
#include "ui/window/gamehud/SidebarsView.h"
#include "ui/window/gamehud/TobrinsSidebars.h"

namespace tobrins::ui::window::gamehud {

// An empty HudLogic makes Initialize skip the binding; the windows still open and the HUD is still
// announced.
GameHudInitializer::GameHudInitializer(WindowController& windows, gamehud::GameHudInterface& hud,
                                       GameHudEvents& events)
    : GameHudInitializer(windows, hud, events, HudLogic{}) {}

GameHudInitializer::GameHudInitializer(WindowController& windows, gamehud::GameHudInterface& hud,
                                       GameHudEvents& events, HudLogic logic)
    : windows_(windows), hud_(hud), events_(events), logic_(std::move(logic)) {}

GameHudInitializer::~GameHudInitializer() {
    // disposable_ is declared first and so destroyed last. Clearing it here ends the subscriptions
    // while sidebars_ and resourceBar_ still exist.
    disposable_.Clear();
}

// Members are used after each co_await, so this object has to outlive the task.
platform::task::Task<> GameHudInitializer::Initialize() {
    gamehud::MiddleHudComponentWindow* middle =
        co_await windows_.ShowWindowOfType<gamehud::MiddleHudComponentWindow>(WindowSource::Unknown);
    gamehud::BottomHudComponentWindow* bottom =
        co_await windows_.ShowWindowOfType<gamehud::BottomHudComponentWindow>(WindowSource::Unknown);
    if (windows_.Factory().Holds<gamehud::IResourceWindowController>()) {
        resourceBar_ = windows_.CreateController<gamehud::IResourceWindowController>();
        if (resourceBar_ != nullptr) {
            co_await resourceBar_->Show();
        }
    } else {
        platform::log::Logger::Warning("Hud> There is no resource bar yet; the HUD starts without it");
    }
    hud_.SetMiddleHud(middle);
    hud_.SetBottomHud(bottom);
    if (logic_.methods != nullptr && logic_.sidebars != nullptr && logic_.sidebarConfigs) {
        // The middle window holds the side buttons.
        gamehud::SidebarsView* views = nullptr;
        if (auto* holder = middle != nullptr ? middle->SidebarsObject() : nullptr) {
            views = holder->GetComponent<gamehud::SidebarsView>();
        }
        // The facade has to exist before the logic is handed it, and it's made even when views
        // stayed null.
        sidebars_ =
            std::make_unique<gamehud::TobrinsSidebars>(views, *logic_.sidebars, logic_.sidebarConfigs());
        logic_.methods->Initialize(middle, bottom, *sidebars_, disposable_);
    }
    // Set after the hand-over and the binding, so a listener that reacts at once finds both done.
    events_.IsInitialized().SetValue(true);
    // The handler clears the container that holds its own subscription, so it acts on one
    // clearing.
    disposable_.Add(windows_.BeforeWindowsClearedStream().Subscribe(
        [this](const platform::reactive::Unit&) { Dispose(); }));
}

}  // namespace tobrins::ui::window::gamehud
