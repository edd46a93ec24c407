#pragma once

#include <string_view>

#include "ui/window/BaseWindow.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::window::gamehud {

class ConesAvailabilityElement;
class ConesProgressbar;
class SurpriseNotificator;

// The middle part of the HUD, between the resource bar and the bottom panel: the player's level,
// the cones bar, the settings button, the surprise arrow and the four sidebar columns. Parts:
// "Level", "AlternativeLevel" (localised texts), "SurpriseNotificator", "ConesProgressbar",
// "ConesAvailability", "Settings" (a button) and "Sidebars" (the columns' holder).
class MiddleHudComponentWindow final : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "MiddleHudComponentWindow";
    static constexpr std::string_view TemplateKey = "MiddleHudWindow";
    static void Build(platform::engine::GameObject& root);

    std::string_view WindowType() const override { return ViewType; }

    tobrins::common::UILocale* CurrentLevel() const;
    tobrins::common::UILocale* AlternativeCurrentLevel() const;
    gamehud::SurpriseNotificator* SurpriseNotificator() const;
    gamehud::ConesProgressbar* ConesProgressbar() const;
    ConesAvailabilityElement* ConesAvailability() const;
    platform::ui::Button* Settings() const;
    // The object of the sidebar columns, where the sidebars' view sits.
    platform::engine::GameObject* SidebarsObject() const;
};

}  // namespace tobrins::ui::window::gamehud
