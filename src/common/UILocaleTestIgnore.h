#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::common {

// Marks a text that checks of the localised views leave alone; it does nothing itself.
class UILocaleTestIgnore : public platform::engine::Behaviour {
public:
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<UILocaleTestIgnore>(*this);
    }
};

}  // namespace tobrins::common
