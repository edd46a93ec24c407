#include "ui/window/gamehud/GameHudInterface.h"

namespace tobrins::ui::window::gamehud {

common::IEmitterTarget* GameHudInterface::ConesEmitterTarget() const {
    return nullptr;
}

void GameHudInterface::SetGoBackButtonVisible(bool isVisible) {
    isGoBackButtonVisible_.SetValue(isVisible);
}

}  // namespace tobrins::ui::window::gamehud
