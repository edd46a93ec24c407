#pragma once

namespace tobrins::platform::reactive {
class CompositeDisposable;
}

namespace tobrins::ui::window::gamehud {

class BottomHudComponentWindow;
class MiddleHudComponentWindow;
class TobrinsSidebars;

// The HUD's logic: binds every button of the HUD's windows to its service, its subscriptions in
// the collection the HUD's start gives, so clearing the windows before a reload ends them.
//
// Declared for the HUD's start; the buttons come with the HUD's views, and until then there is
// nothing to bind.
class GameHudMethods {
public:
    virtual ~GameHudMethods() = default;
    virtual void Initialize(MiddleHudComponentWindow* middle, BottomHudComponentWindow* bottom,
                            TobrinsSidebars& sidebars, platform::reactive::CompositeDisposable& disposable) {
        static_cast<void>(middle);
        static_cast<void>(bottom);
        static_cast<void>(sidebars);
        static_cast<void>(disposable);
    }
};

}  // namespace tobrins::ui::window::gamehud
