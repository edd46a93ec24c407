/*
 * Builds a popup frame holding a chest reward window and, when the view awakes, finds that window
 * again by its path.
 */
#include "ui/popup/chestopen/ChestOpenPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "ui/window/chest/ChestRewardWindow.h"

namespace tobrins::ui::popup::chestopen {

void ChestOpenPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 1.0f);
    window::chest::ChestRewardWindow::Build(content);
    root.AddComponent<ChestOpenPopupProvider>();
}

void ChestOpenPopupProvider::PopupAwake() {
    // The path depends on the object name that ChestRewardWindow::Build gives under the content;
    // when nothing is found there, the reference is left empty.
    platform::engine::GameObject* window = Owner().FindChild("Content/ChestRewardWindow");
    window_.Reset(window != nullptr ? window->GetComponent<window::chest::ChestRewardWindow>() : nullptr);
}

}  // namespace tobrins::ui::popup::chestopen
