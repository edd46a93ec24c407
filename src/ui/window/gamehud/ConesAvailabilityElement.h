/*
 * Declares a small indicator that switches between two pictures built as its child nodes.
 */
#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::ui::window::gamehud {

// Whether cones drop now. Parts: "Cones" and "NoCones".
class ConesAvailabilityElement : public platform::engine::Behaviour {
public:
    static ConesAvailabilityElement& Build(platform::engine::GameObject& parent, const char* name);
    // A fresh instance is enough, as this class has no fields to copy.
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ConesAvailabilityElement>();
    }

    void SetDisplayCones(bool displayCones);
};

}  // namespace tobrins::ui::window::gamehud
