#pragma once

namespace tobrins::startup {

class GameContext;

// Registers the wheel window's controller with the window factory, for the main game and the live
// events alike: the HUD's wheel button opens it.
void BindWheelWindow(GameContext& ctx);

}  // namespace tobrins::startup
