#pragma once

#include "config/SidebarButtonConfigs.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::gamehud {

class SidebarsController;

// The side buttons of the HUD as one facade: the middle window's sidebar view, the controller that
// places the buttons and where each button may stand.
class TobrinsSidebars {
public:
    TobrinsSidebars(platform::engine::GameObject* sidebarView, SidebarsController& controller,
                    config::SidebarButtonConfigs configs)
        : sidebarView_(sidebarView), controller_(controller), configs_(configs) {}

    platform::engine::GameObject* SidebarView() const { return sidebarView_; }
    SidebarsController& Controller() const { return controller_; }
    const config::SidebarButtonConfigs& Configs() const { return configs_; }

private:
    platform::engine::GameObject* sidebarView_;
    SidebarsController& controller_;
    config::SidebarButtonConfigs configs_;
};

}  // namespace tobrins::ui::window::gamehud
