#include "ui/window/gamehud/BottomHudComponentWindow.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::ui::window::gamehud {

void BottomHudComponentWindow::Build(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).StretchToParent();
    root.AddComponent<BottomHudComponentWindow>();
}

}  // namespace tobrins::ui::window::gamehud
