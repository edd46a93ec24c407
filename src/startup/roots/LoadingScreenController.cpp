/*
 * Shows one of two reload windows, chosen by whether the event id is the main one, and hides it
 * again later. Showing remembers the window and a weak handle to its object, and hiding goes
 * through ShownReloadWindow, which checks that handle first. The first-load window is looked up
 * afresh and is not remembered.
 */
#include "startup/roots/LoadingScreenController.h"

#include "config/EventGlobalConfig.h"
#include "events/EventsService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "state/AddressablesService.h"
#include "ui/root/LoadingRoot.h"
#include "ui/root/UIProvider.h"
#include "ui/window/loading/AbstractLoadingWindow.h"

namespace tobrins::startup {

LoadingScreenController::LoadingScreenController(ui::UIProvider& uiProvider,
                                                 state::AddressablesService& addressablesService)
    : uiProvider_(uiProvider), addressablesService_(addressablesService) {}

void LoadingScreenController::ShowReloadScreenForEvent(std::string_view eventId,
                                                       common::EventType eventType) {
    ui::LoadingRoot* root = uiProvider_.LoadingWindows();
    if (root == nullptr) {
        return;
    }
    const bool isMain = eventId == events::EventsService::MainEventId;
    ui::window::loading::AbstractLoadingWindow* window =
        isMain ? root->MainLoadingWindow() : root->EventLoadingWindow();
    if (window == nullptr) {
        return;
    }
    // The raw pointer and the weak handle are set together, since the pointer may be used only
    // while the handle's object lives.
    window_ = window;
    windowObject_ = window->Owner().Weak();
    window->SetNameTokenForEvent(eventType);
    const auto& config =
        isMain ? addressablesService_.MainEventGlobalConfig() : addressablesService_.EventGlobalConfig();
    if (config != nullptr && config->LoadingScreen) {
        window->SetBackgroundImage(*config->LoadingScreen.Get());
    } else {
        platform::log::Logger::Log("Loading> No loading picture for the {} mode; the window keeps its own",
                                   isMain ? "main" : "event");
    }
    // Activated last, so the window appears with its name and picture already set.
    window->Owner().SetActive(true);
}

void LoadingScreenController::HideReloadScreen() {
    if (auto* window = ShownReloadWindow()) {
        window->Owner().SetActive(false);
    }
    // Cleared even when the window's object has gone, so no stale pointer remains.
    window_ = nullptr;
    windowObject_.reset();
}

void LoadingScreenController::HideFirstLoadScreen() {
    ui::LoadingRoot* root = uiProvider_.LoadingWindows();
    if (root != nullptr && root->FirstLoadingWindow() != nullptr) {
        root->FirstLoadingWindow()->Owner().SetActive(false);
    }
}

ui::window::loading::AbstractLoadingWindow* LoadingScreenController::ShownReloadWindow() const {
    const auto object = windowObject_.lock();
    // An object can be destroyed while a shared pointer still holds it, so a successful lock alone
    // is not enough.
    return object != nullptr && !object->IsDestroyed() ? window_ : nullptr;
}

}  // namespace tobrins::startup
