/*
 * Switches the game scene between the mine and the adventure map, and builds a new adventure root
 * for each visit. HideMainGame and ShowMainGame work as a pair, but no earlier state is saved
 * between them: the second call turns things back on unconditionally and does not reopen the
 * popups that the first one closed. Services are fetched through ctx_ on each call, while popup
 * closing that is still running is held in running_.
 */
#include "startup/roots/adventure/AdventureModeScene.h"

#include <utility>

#include "common/EventType.h"
#include "events/EventsService.h"
#include "field/WorldEntityContainer.h"
#include "field/WorldSizeProvider.h"
#include "field/view/EntityClickService.h"
#include "field/view/EntityDragService.h"
#include "field/view/PlatformSpawner.h"
#include "platform/engine/GameObject.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/LoadingScreenController.h"
#include "startup/roots/adventure/AdventureContext.h"
#include "startup/roots/project/ReloadModule.h"
#include "ui/popup/PopupController.h"
#include "ui/window/WindowController.h"
#include "ui/window/WorldUIService.h"
#include "ui/window/resourceview/AbstractResourceWindowProvider.h"
#include "ui/window/resourceview/ResourceUiWindowProvider.h"

namespace tobrins::startup {

std::unique_ptr<adventure::IAdventureVisit> AdventureModeScene::BindVisit() {
    // The hook goes in before BindContext, which does the building. If binding throws, the local
    // pointer destroys the root and the caller receives nothing.
    auto root = std::make_unique<AdventureContext>(ctx_);
    root->SetFailingStepForTests(failingStep_);
    // A root that fails half built disposes what it built as it goes.
    root->BindContext();
    return root;
}

void AdventureModeScene::ShowReloadScreen() {
    ctx_.Parent().Reload().LoadingScreenController().ShowReloadScreenForEvent(
        events::EventsService::CurrentEventId(), common::EventType::Main);
}

void AdventureModeScene::HideReloadScreen() {
    ctx_.Parent().Reload().LoadingScreenController().HideReloadScreen();
}

void AdventureModeScene::HideMainGame(platform::reactive::ReadOnlyReactiveProperty<bool> claimInProgress,
                                      platform::reactive::CompositeDisposable& visitSubscriptions) {
    field::view::EntityClickService& clicks = ctx_.Portal().EntityClickService();
    clicks.SetFilter(nullptr);
    clicks.SetIsEnabled(false);
    ctx_.Drag().EntityDragService().SetIsEnabled(false);
    ctx_.EntityViews().WorldEntityContainer().Owner().SetActive(false);
    ctx_.EntityViews().PlatformSpawner().ShowHidePlatform(false);
    ui::window::WindowController& windows = ctx_.Windows().WindowController();
    windows.HideAll();
    // Closing may outlast this call, which does not wait for it, so Keep holds the task.
    Keep(ctx_.Popups().PopupController().CloseAll());
    ctx_.Windows().WorldUIService().SetAdventureMode(true);
    ui::window::resourceview::AbstractResourceWindowProvider* resources = nullptr;
    // Comes after HideAll, so the resource window ends up active while the map is shown. If none
    // is open, no subscription is made.
    if (windows.TryGetOpenedWindowOfType(resources)) {
        resources->Owner().SetActive(true);
        // The gem and elixir counters take no clicks while a cell's reward is being claimed.
        visitSubscriptions.Add(
            claimInProgress.Subscribe([this](bool claiming) { SetResourceButtonsInteractable(!claiming); }));
    }
}

void AdventureModeScene::ShowMainGame() {
    ctx_.EntityViews().WorldEntityContainer().Owner().SetActive(true);
    ctx_.EntityViews().PlatformSpawner().ShowHidePlatform(true);
    ctx_.Windows().WindowController().ShowAll();
    ctx_.Windows().WorldUIService().SetAdventureMode(false);
    ctx_.Camera().WorldSizeProvider().SetMainMode();
    // Needed even without a claim running: a visit that ended mid-claim would otherwise leave the
    // buttons locked, as its subscription may be gone.
    SetResourceButtonsInteractable(true);
    // The tutorial's filter stays cleared.
    ctx_.Portal().EntityClickService().SetIsEnabled(true);
    ctx_.Drag().EntityDragService().SetIsEnabled(true);
}

void AdventureModeScene::SetResourceButtonsInteractable(bool interactable) const {
    ui::window::resourceview::AbstractResourceWindowProvider* resources = nullptr;
    // Looked up anew on each call, since the window may have closed since the subscription was
    // made; then there is nothing to switch.
    if (!ctx_.Windows().WindowController().TryGetOpenedWindowOfType(resources)) {
        return;
    }
    for (ui::window::resourceview::ResourceUiWindowProvider* button : resources->UnlockButtons()) {
        if (button != nullptr) {
            button->SetInteractableState(interactable);
        }
    }
}

void AdventureModeScene::Keep(platform::task::Task<> task) {
    // Finished tasks are dropped only here, on the next call. With two finished and one running,
    // adding another running task leaves two in the list.
    std::erase_if(running_, [](const platform::task::Task<>& kept) { return kept.IsCompleted(); });
    if (!task.IsCompleted()) {
        running_.push_back(std::move(task));
    }
}

}  // namespace tobrins::startup
