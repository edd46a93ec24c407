/*
 * Names the badge colours; Undefined at zero means no colour.
 */
#pragma once

namespace tobrins::ui::window::gamehud {

enum class MarkerColor {
    Undefined = 0,
    Green = 1,
    Orange = 2,
    Red = 3,
    Blue = 4,
};

}  // namespace tobrins::ui::window::gamehud
