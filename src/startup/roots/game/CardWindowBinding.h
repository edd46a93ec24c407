#pragma once

namespace tobrins::startup {

class GameContext;

// The cards window, for the HUD's cards button: the same controller in the main game and in a
// live event. The card services are looked up when the button opens it.
void BindCardWindow(GameContext& ctx);

}  // namespace tobrins::startup
