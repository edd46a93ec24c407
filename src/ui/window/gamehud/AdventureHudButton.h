#pragma once

#include <memory>

#include "ui/window/gamehud/SidebarButtonSimple.h"

namespace tobrins::ui::window::gamehud {

// The adventure's sidebar button: a simple button whose glow ("Effect") plays while its badge
// shows.
class AdventureHudButton : public SidebarButtonSimple {
public:
    static AdventureHudButton& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value) override;

    platform::engine::GameObject* EffectRoot() const;
};

}  // namespace tobrins::ui::window::gamehud
