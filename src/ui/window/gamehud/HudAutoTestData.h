#pragma once

#include <string>
#include <variant>

#include "config/UIButtons.h"

namespace tobrins::ui::window::gamehud {

// What names a HUD button for outside automation tools: its button kind, or an offer's id.
using HudAutoTestData = std::variant<std::monostate, config::UIButtons, std::string>;

}  // namespace tobrins::ui::window::gamehud
