/*
 * Turns window and level events into a single on or off signal for the world interface's canvases,
 * and separately swaps the adventure root with the ordinary roots. The two switches are
 * independent: one sets the canvases' enabled flag, the other the roots' active state.
 */
#include "ui/window/WorldUIService.h"

#include <string>
#include <utility>
#include <vector>

#include "field/view/WorldUIRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Merge.h"
#include "platform/ui/Canvas.h"
#include "ui/window/WindowController.h"

namespace tobrins::ui::window {

WorldUIService::WorldUIService(field::view::WorldUIRoot* root, WindowController& windows,
                               platform::reactive::Observable<std::int32_t> levelLoaded)
    : root_(root), windows_(windows), levelLoaded_(std::move(levelLoaded)) {}

WorldUIService::~WorldUIService() = default;

// Call once: each call adds another subscription, and they last until Dispose clears them.
void WorldUIService::Initialize() {
    // Each source is mapped to the wanted canvas state and the latest event decides. Opening a
    // type for which IsNonClosable is false sends false; the next window to start closing sends
    // true.
    std::vector<platform::reactive::Observable<bool>> sources{
        windows_.WindowsOpenStream().Select(
            [](const std::string& type) { return WindowController::IsNonClosable(type); }),
        levelLoaded_.Select([](std::int32_t) { return true; }),
        windows_.BeforeWindowsCloseStream().Select([](const std::string&) { return true; })};
    disposable_.Add(platform::reactive::Merge(std::move(sources)).Subscribe([this](bool enabled) {
        SetCanvasesEnabled(enabled);
    }));
}

void WorldUIService::SetAdventureMode(bool isAdventure) {
    if (root_ == nullptr) {
        return;
    }
    if (root_->AdventureModeRoot() != nullptr) {
        root_->AdventureModeRoot()->SetActive(isAdventure);
    }
    if (root_->DynamicRoot() != nullptr) {
        root_->DynamicRoot()->SetActive(!isAdventure);
    }
    // Each root is tested by itself, so a scene that lacks one still switches the others.
    if (root_->StaticRoot() != nullptr) {
        root_->StaticRoot()->SetActive(!isAdventure);
    }
}

void WorldUIService::SetCanvasesEnabled(bool enabled) {
    if (root_ == nullptr) {
        return;
    }
    for (platform::ui::Canvas* canvas : root_->Canvases()) {
        if (canvas != nullptr) {
            canvas->SetEnabled(enabled);
        }
    }
}

}  // namespace tobrins::ui::window
