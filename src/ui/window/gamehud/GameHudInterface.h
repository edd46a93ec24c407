#pragma once

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/IGameHudInterface.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"

namespace tobrins::ui::window::gamehud {

// The HUD's open windows, as the HUD's start sets them, and the state of the go-back button.
//
// Declared here with what the HUD's start and the window stack use; the rest of the HUD's
// interface comes with the HUD, whose bottom window shows the button while IsGoBackButtonVisible
// holds and reports its clicks through ClickGoBack.
class GameHudInterface final : public IGameHudInterface {
public:
    MiddleHudComponentWindow* MiddleHud() const { return middleHud_.Get(); }
    BottomHudComponentWindow* BottomHud() const { return bottomHud_.Get(); }
    void SetMiddleHud(MiddleHudComponentWindow* window) { middleHud_.Reset(window); }
    void SetBottomHud(BottomHudComponentWindow* window) { bottomHud_.Reset(window); }

    void SetGoBackButtonVisible(bool isVisible) override { isGoBackButtonVisible_.SetValue(isVisible); }
    platform::reactive::ReadOnlyReactiveProperty<bool> IsGoBackButtonVisible() const {
        return isGoBackButtonVisible_;
    }
    platform::reactive::Observable<platform::reactive::Unit> GoBackClicked() const override {
        return goBackClicked_;
    }
    void ClickGoBack() { goBackClicked_.OnNext(platform::reactive::Unit{}); }

private:
    platform::ui::ComponentRef<MiddleHudComponentWindow> middleHud_;
    platform::ui::ComponentRef<BottomHudComponentWindow> bottomHud_;
    platform::reactive::ReactiveProperty<bool> isGoBackButtonVisible_{false};
    platform::reactive::Subject<platform::reactive::Unit> goBackClicked_;
};

}  // namespace tobrins::ui::window::gamehud
