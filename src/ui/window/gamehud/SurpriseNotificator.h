#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::ui::window::gamehud {

// The arrow that points the player to a surprise on the field; the surprise feature shows it and
// hides it, the HUD only holds it.
//
// Declared here with what the HUD holds: the arrow shows while active; its looping move comes
// with the surprise feature.
class SurpriseNotificator : public platform::engine::Behaviour {
public:
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<SurpriseNotificator>();
    }

    void Activate();
    void Deactivate();
    bool IsActive() const;
};

}  // namespace tobrins::ui::window::gamehud
