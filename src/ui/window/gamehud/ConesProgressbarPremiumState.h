#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::window::gamehud {

// The premium pass's mark on the cones bar. Parts: "Multiplier" (a localised text).
class ConesProgressbarPremiumState : public platform::engine::Behaviour {
public:
    static ConesProgressbarPremiumState& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ConesProgressbarPremiumState>();
    }

    // Shows the mark with the multiplier as the text's one parameter.
    void Activate(const std::string& multiplier);
    void Disable();
    tobrins::common::UILocale* ConesMultiplier() const;
};

}  // namespace tobrins::ui::window::gamehud
