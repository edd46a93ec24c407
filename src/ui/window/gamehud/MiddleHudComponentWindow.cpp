#include "ui/window/gamehud/MiddleHudComponentWindow.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::ui::window::gamehud {

void MiddleHudComponentWindow::Build(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).StretchToParent();
    root.AddComponent<MiddleHudComponentWindow>();
}

}  // namespace tobrins::ui::window::gamehud
