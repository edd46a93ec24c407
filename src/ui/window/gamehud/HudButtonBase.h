#pragma once

#include <functional>
#include <memory>

#include "platform/reactive/Disposable.h"
#include "platform/ui/ComponentRef.h"
#include "ui/common/AutoTestBehaviour.h"
#include "ui/window/gamehud/HudObserver.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::window::gamehud {

// The touches on the screen when a click arrives: how many, and whether the first has just been
// lifted.
struct HudTouches {
    int Count = 0;
    bool FirstEnded = false;
};

// Every HUD button: a clickable button (on the view's own object) that reports clicks to the
// receiver its record gave it. The view holds no game logic.
class HudButtonBase : public common::AutoTestBehaviour {
public:
    using TouchSource = std::function<HudTouches()>;

    HudButtonBase() = default;
    ~HudButtonBase() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    const UnitObserver& Clicked() const { return clicked_; }
    // None: clicks go nowhere.
    void SetClicked(UnitObserver clicked) { clicked_ = std::move(clicked); }
    // Shows or hides the whole button.
    void SetIsVisible(bool isVisible);
    void SetIsInteractable(bool isInteractable);

    platform::ui::Button* Button() const;
    // What a click does, after the touch check.
    void HandleClick();

    // Where the touches are read from; none (the default) counts a single touch.
    static void SetTouchSource(TouchSource source);

protected:
    HudButtonBase(const HudButtonBase& other);

    void Awake() override;
    // Runs once, at the view's first use: finds the view's parts and registers the click.
    // Subclasses extend it.
    virtual void OnCreate();
    // Reports the click on Clicked.
    virtual void OnButtonClickInternal();
    // Runs OnCreate if it has not run yet.
    void EnsureCreated() const;

private:
    mutable bool created_ = false;
    UnitObserver clicked_;
    platform::ui::ComponentRef<platform::ui::Button> button_;
    platform::reactive::Disposable clickSubscription_;
};

}  // namespace tobrins::ui::window::gamehud
