#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::ui::window {

// The go-back button that stands in for a window opened over another one and brings the other
// back: what the window stack needs of the HUD, which shows the button.
class IGoBackButton {
public:
    virtual ~IGoBackButton() = default;

    // Fires on each click of the go-back button.
    virtual platform::reactive::Observable<platform::reactive::Unit> GoBackClicked() const = 0;
    virtual void SetGoBackButtonVisible(bool isVisible) = 0;

protected:
    IGoBackButton() = default;
    IGoBackButton(const IGoBackButton&) = default;
    IGoBackButton& operator=(const IGoBackButton&) = default;
};

}  // namespace tobrins::ui::window
