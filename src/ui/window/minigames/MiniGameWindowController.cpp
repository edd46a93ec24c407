/*
 * Opens the mini-game window, hides two HUD panels while it is up, and connects the game's input
 * block and the info button before the game is drawn into the window. The work lives in a shared
 * State held by the Show coroutine and by the window's subscriptions, so a close is handled even
 * after the controller is gone. Show waits several times and the window may close during a wait,
 * so it checks the closed flag before it hides a panel. OnClosed undoes what Show has done so far.
 */
#include "ui/window/minigames/MiniGameWindowController.h"

#include <string_view>
#include <utility>

#include "analytics/MiniGameEvents.h"
#include "minigames/IMiniGame.h"
#include "minigames/MiniGameJettonsSectionController.h"
#include "minigames/MiniGameService.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/minigames/StorageInfoPopupController.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowSource.h"
#include "ui/window/minigames/MiniGameWindowProvider.h"

namespace tobrins::ui::window::minigames {
namespace {

// These names go to the analytics close event, so changing one changes what is reported. There is
// no default case, which lets a compiler warn about an unlisted reason; such a value falls through
// to "Undefined".
std::string_view MiniGameWindowCloseReasonName(WindowCloseReason reason) {
    switch (reason) {
        case WindowCloseReason::Undefined:
            return "Undefined";
        case WindowCloseReason::CloseButtonClick:
            return "CloseButtonClick";
        case WindowCloseReason::ReturnToBack:
            return "ReturnToBack";
        case WindowCloseReason::CancellationOnDestroy:
            return "CancellationOnDestroy";
        case WindowCloseReason::ClearAll:
            return "ClearAll";
        case WindowCloseReason::CloseAllClosables:
            return "CloseAllClosables";
        case WindowCloseReason::EventPlayButtonClicked:
            return "EventPlayButtonClicked";
        case WindowCloseReason::EventClaimRewards:
            return "EventClaimRewards";
        case WindowCloseReason::EventAllRewardsGiven:
            return "EventAllRewardsGiven";
        case WindowCloseReason::AutoTest:
            return "AutoTest";
    }
    return "Undefined";
}

void MiniGameWindowSetShown(const platform::ui::ComponentRef<BaseWindow>& window, bool shown) {
    // An empty ref is normal here: the panel was not provided, not found, or not reached before
    // the window closed.
    if (BaseWindow* held = window.Get(); held != nullptr && !held->Owner().IsDestroyed()) {
        if (shown) {
            held->Show();
        } else {
            held->Hide();
        }
    }
}

}  // namespace

// Services are held by reference and not owned, so they must outlive the window and any Show still
// waiting.
struct MiniGameWindowController::State {
    State(WindowController& windows, tobrins::minigames::MiniGameService& miniGames,
          analytics::MiniGameEvents& events,
          tobrins::minigames::MiniGameJettonsSectionController& jettonsSection,
          popup::PopupController& popups, HudPanels panels)
        : windows(windows),
          miniGames(miniGames),
          events(events),
          jettonsSection(jettonsSection),
          popups(popups),
          panels(std::move(panels)) {}

    void OnClosed(WindowCloseReason reason);
    void OnInputBlockNeeded(bool value) const;
    void OnInfoButtonClicked() const;

    WindowController& windows;
    tobrins::minigames::MiniGameService& miniGames;
    analytics::MiniGameEvents& events;
    tobrins::minigames::MiniGameJettonsSectionController& jettonsSection;
    popup::PopupController& popups;
    HudPanels panels;
    platform::ui::ComponentRef<MiniGameWindowProvider> window;
    platform::ui::ComponentRef<BaseWindow> resources;
    platform::ui::ComponentRef<BaseWindow> bottomPanel;
    // Reported to analytics as it stands if no game exists when the window opens.
    tobrins::common::MiniGameType type = tobrins::common::MiniGameType::Storage;
    // Goes true at the first close and is not set back, so one controller serves one opening.
    bool closed = false;
};

void MiniGameWindowController::State::OnClosed(WindowCloseReason reason) {
    // The window may publish its close twice (its button and the stack); it ends once.
    if (closed) {
        return;
    }
    // Set before the steps below, so a second close arriving while they run returns at once, and a
    // Show still waiting for a panel stops when it resumes.
    closed = true;
    miniGames.ClearVisualisation();
    MiniGameWindowSetShown(resources, true);
    MiniGameWindowSetShown(bottomPanel, true);
    events.OnMiniGameWindowClosed(type, MiniGameWindowCloseReasonName(reason));
    jettonsSection.OnSectionHide();
}

void MiniGameWindowController::State::OnInputBlockNeeded(bool value) const {
    if (MiniGameWindowProvider* shown = window.Get()) {
        // The flag is inverted: while the game needs input blocked, the window cannot be closed by
        // its button.
        shown->SetCloseButtonEnabled(!value);
    }
}

void MiniGameWindowController::State::OnInfoButtonClicked() const {
    auto info = popups.CreateController<popup::minigames::StorageInfoPopupController>();
    if (info == nullptr) {
        return;
    }
    // The popup's controller is passed as a parameter, not captured, because the coroutine keeps
    // its parameters until it ends, while the lambda object and its captures die with this
    // statement. That keeps the controller alive while the popup is shown.
    [](std::shared_ptr<popup::minigames::StorageInfoPopupController> held)
        -> platform::task::Task<> { co_await held->Show(); }(std::move(info)).Forget();
}

MiniGameWindowController::MiniGameWindowController(
    WindowController& windows, tobrins::minigames::MiniGameService& miniGames,
    analytics::MiniGameEvents& events, tobrins::minigames::MiniGameJettonsSectionController& jettonsSection,
    popup::PopupController& popups, HudPanels panels)
    : state_(std::make_shared<State>(windows, miniGames, events, jettonsSection, popups, std::move(panels))) {
}

// Does not close an open window; the subscriptions keep State alive and still bring the panels
// back.
MiniGameWindowController::~MiniGameWindowController() = default;

// Null until Show has opened the window.
MiniGameWindowProvider* MiniGameWindowController::Window() const {
    return state_->window.Get();
}

void MiniGameWindowController::OnInputBlockNeeded(bool value) {
    state_->OnInputBlockNeeded(value);
}

void MiniGameWindowController::OnInfoButtonClicked() {
    state_->OnInfoButtonClicked();
}

platform::task::Task<> MiniGameWindowController::Show() {
    // From here on the coroutine uses this copy and not the controller, which may be destroyed
    // during a wait.
    const std::shared_ptr<State> state = state_;
    MiniGameWindowProvider* window =
        co_await state->windows.ShowWindowOfType<MiniGameWindowProvider>(WindowSource::Unknown);
    if (window == nullptr) {
        platform::log::Logger::Error("MiniGameWindowController> The mini-game window did not open");
        co_return;
    }
    state->window.Reset(window);
    // Read before the close is subscribed to, so even an immediate close reports the game's own
    // type.
    if (const tobrins::minigames::IMiniGame* game = state->miniGames.MiniGame()) {
        state->type = game->Type();
    }
    // The close is heard from the start: a window closed while the HUD panels are still looked
    // for brings back those already switched off and keeps the others on. The window stack clears
    // the window's own collection as the close starts, so this one lives with the window's object.
    window->CloseStream()
        .Subscribe([state](WindowCloseReason reason) { state->OnClosed(reason); })
        .AddTo(window->Owner().Disposables());

    BaseWindow* resources = nullptr;
    if (state->panels.resourceWindow) {
        resources = co_await state->panels.resourceWindow();
    }
    // OnClosed has already run, so a panel hidden now would have nothing to show it again.
    if (state->closed) {
        co_return;
    }
    // Stored before it is hidden, so that OnClosed can find it from that moment on.
    state->resources.Reset(resources);
    MiniGameWindowSetShown(state->resources, false);
    BaseWindow* bottom = nullptr;
    if (state->panels.bottomPanel) {
        bottom = co_await state->panels.bottomPanel();
    }
    // The resource panel is already back by OnClosed; stopping here leaves the bottom one visible.
    if (state->closed) {
        co_return;
    }
    state->bottomPanel.Reset(bottom);
    MiniGameWindowSetShown(state->bottomPanel, false);

    // Sent after both waits, so a window closed during them is not reported as opened.
    state->events.OnMiniGameWindowOpened(state->type);

    // The raw pointer from before the waits may be stale, so the window is taken again from its
    // ref.
    window = state->window.Get();
    if (window == nullptr) {
        co_return;
    }
    tobrins::minigames::IMiniGame* game = state->miniGames.MiniGame();
    if (game == nullptr) {
        platform::log::Logger::Error("MiniGameWindowController> The mini-game is not created yet");
        co_return;
    }
    // Both subscriptions go into the window's own collection, which is cleared as the close
    // starts, so neither handler runs for a closing window. They are made before Visualise so that
    // signals sent while the game is being drawn are heard.
    window->Disposable().Add(
        game->NeedsInputBlock().Subscribe([state](bool value) { state->OnInputBlockNeeded(value); }));
    window->Disposable().Add(window->InfoButtonClicks().Subscribe(
        [state](const platform::reactive::Unit&) { state->OnInfoButtonClicked(); }));
    co_await state->miniGames.Visualise(window->MiniGameVisualisationRoot());
}

}  // namespace tobrins::ui::window::minigames
