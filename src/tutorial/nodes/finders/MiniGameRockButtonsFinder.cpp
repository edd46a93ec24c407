/*
 * Collects the crate objects of the storage mini-game by looking up its grid and walking the
 * element views beneath it.
 */
#include "tutorial/nodes/finders/MiniGameRockButtonsFinder.h"

#include <string>

#include "tutorial/view/TutorialUiAccessProvider.h"
#include "ui/window/minigames/storage/StorageFieldElementView.h"
#include "ui/window/minigames/storage/StorageMiniGameVisualisation.h"

namespace tobrins::tutorial {

std::vector<platform::engine::GameObject*> MiniGameRockButtonsFinder::Get() {
    platform::engine::GameObject& grid = access_.GetSceneObject(
        std::string(ui::window::minigames::storage::StorageMiniGameVisualisation::GridTutorialId));
    // Stays empty when the grid has no elements. The pointers are borrowed from the views, so they
    // should not be kept past the grid's lifetime.
    std::vector<platform::engine::GameObject*> buttons;
    for (auto* element :
         grid.GetComponentsInChildren<ui::window::minigames::storage::StorageFieldElementView>(true)) {
        // The closed crate carries the element's button.
        buttons.push_back(element->NotOpenedImage());
    }
    return buttons;
}

}  // namespace tobrins::tutorial
