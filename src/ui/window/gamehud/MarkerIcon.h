/*
 * Names the badge icons; zero is a badge without one.
 */
#pragma once

namespace tobrins::ui::window::gamehud {

enum class MarkerIcon {
    None = 0,
    Exclamation = 1,
    Check = 2,
    Loading = 3,
};

}  // namespace tobrins::ui::window::gamehud
