#pragma once

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::platform::ui {

// The base of the toolkit's components: a behaviour that can be switched off on its own,
// without deactivating its object (a hidden canvas, a disabled image). A disabled component
// keeps its state but takes part in nothing: no raycast hits, no events, no layout.
class UiBehaviour : public engine::Behaviour {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Enabled, on an object that is active in the hierarchy and not being destroyed.
    bool IsActiveAndEnabled() const;

protected:
    UiBehaviour() = default;

    // Runs after the flag changed.
    virtual void OnEnabledChanged() {}

private:
    bool enabled_ = true;
};

// Whether a component takes part: toolkit components by IsActiveAndEnabled, any other
// behaviour by its object's state.
bool IsLive(const engine::Behaviour& component);
bool IsLive(const engine::GameObject& object);

}  // namespace tobrins::platform::ui
