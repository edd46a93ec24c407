#pragma once

#include <string_view>

#include "ui/window/BaseWindow.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::gamehud {

// The bottom panel of the HUD with its tab buttons and the go-back button. Declared with what the HUD's start
// needs: its template is an empty full-screen panel until the HUD's own views come.
class BottomHudComponentWindow final : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "BottomHudComponentWindow";
    static constexpr std::string_view TemplateKey = "BottomHudWindow";
    static void Build(platform::engine::GameObject& root);

    std::string_view WindowType() const override { return ViewType; }
};

}  // namespace tobrins::ui::window::gamehud
