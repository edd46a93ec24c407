#pragma once

#include <memory>
#include <string_view>

#include "ui/window/gamehud/SidebarButtonSimple.h"

namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::window::gamehud {

// The adventure's sidebar button: a simple button with the compass ("Icon") whose glow ("Effect")
// plays while its badge shows.
class AdventureHudButton : public SidebarButtonSimple {
public:
    static constexpr std::string_view IconSpriteName = "compassIcon";

    static AdventureHudButton& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value) override;

    platform::engine::GameObject* EffectRoot() const;
    platform::ui::Image* Icon() const;
};

}  // namespace tobrins::ui::window::gamehud
