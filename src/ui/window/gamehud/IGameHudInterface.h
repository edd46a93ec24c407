#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ui::window::gamehud {

// What the window stack needs of the HUD: the bottom window's go-back button, which stands in for
// a window opened over another one and brings the other back.
class IGameHudInterface {
public:
    virtual ~IGameHudInterface() = default;

    virtual void SetGoBackButtonVisible(bool isVisible) = 0;
    // Fires on each click of the go-back button.
    virtual platform::reactive::Observable<platform::reactive::Unit> GoBackClicked() const = 0;

protected:
    IGameHudInterface() = default;
    IGameHudInterface(const IGameHudInterface&) = default;
    IGameHudInterface& operator=(const IGameHudInterface&) = default;
};

}  // namespace tobrins::ui::window::gamehud
