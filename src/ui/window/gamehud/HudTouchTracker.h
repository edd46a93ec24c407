#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Disposable.h"
#include "ui/window/gamehud/HudButtonBase.h"

namespace tobrins::platform::input {
class PointerDevice;
}

namespace tobrins::ui::window::gamehud {

// Follows the fingers on the screen for the HUD buttons' touch check: the touches in the order they
// went down, a lifted one counted until the end of its frame, as a click made by that lift sees it.
// While it lives, the HUD buttons read their touches here.
class HudTouchTracker : public platform::engine::Behaviour {
public:
    HudTouchTracker();
    ~HudTouchTracker() override;

    // Nothing: the buttons count a single touch.
    void ListenTo(platform::input::PointerDevice* device);
    HudTouches Touches() const;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct State;
    std::shared_ptr<State> state_;
    platform::reactive::Disposable subscription_;
};

}  // namespace tobrins::ui::window::gamehud
