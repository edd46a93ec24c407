#pragma once

#include <string_view>

#include "ui/window/BaseWindow.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::gamehud {

// The middle part of the HUD: the sidebars and the field's buttons. Declared with what the HUD's start needs:
// its template is an empty full-screen panel until the HUD's own views come.
class MiddleHudComponentWindow final : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "MiddleHudComponentWindow";
    static constexpr std::string_view TemplateKey = "MiddleHudWindow";
    static void Build(platform::engine::GameObject& root);

    std::string_view WindowType() const override { return ViewType; }
};

}  // namespace tobrins::ui::window::gamehud
