#pragma once

#include "platform/ui/ComponentRef.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"

namespace tobrins::ui::window::gamehud {

// The HUD's open windows, as the HUD's start sets them.
//
// Declared here with what the HUD's start sets; the rest of the HUD's interface comes with the HUD.
class GameHudInterface {
public:
    MiddleHudComponentWindow* MiddleHud() const { return middleHud_.Get(); }
    BottomHudComponentWindow* BottomHud() const { return bottomHud_.Get(); }
    void SetMiddleHud(MiddleHudComponentWindow* window) { middleHud_.Reset(window); }
    void SetBottomHud(BottomHudComponentWindow* window) { bottomHud_.Reset(window); }

private:
    platform::ui::ComponentRef<MiddleHudComponentWindow> middleHud_;
    platform::ui::ComponentRef<BottomHudComponentWindow> bottomHud_;
};

}  // namespace tobrins::ui::window::gamehud
