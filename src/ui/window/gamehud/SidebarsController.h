#pragma once

namespace tobrins::ui::window::gamehud {

// Places the side buttons of the HUD in the places their configurations allow.
//
// Declared for the HUD's start; the placing comes with the HUD's side buttons.
class SidebarsController {};

}  // namespace tobrins::ui::window::gamehud
