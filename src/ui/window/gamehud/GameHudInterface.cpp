/*
 * Passes requests on to the HUD's windows, checking first that the window concerned is there.
 */
#include "ui/window/gamehud/GameHudInterface.h"

#include "ui/window/gamehud/ConesProgressbar.h"

namespace tobrins::ui::window::gamehud {

common::IEmitterTarget* GameHudInterface::ConesEmitterTarget() const {
    MiddleHudComponentWindow* middle = MiddleHud();
    return middle != nullptr ? middle->ConesProgressbar() : nullptr;
}

void GameHudInterface::SetGoBackButtonVisible(bool isVisible) {
    // The property is set first and regardless of the window, so the flag is kept while no bottom
    // window is open.
    isGoBackButtonVisible_.SetValue(isVisible);
    if (BottomHudComponentWindow* bottom = BottomHud()) {
        bottom->SetIsGoBackButtonVisible(isVisible);
    }
}

}  // namespace tobrins::ui::window::gamehud
