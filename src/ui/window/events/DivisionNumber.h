#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::events {

// The division code under the crown brackets, which support asks players for. Parts: "Text" (a
// locale text).
class DivisionNumber : public platform::engine::Behaviour {
public:
    static DivisionNumber& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<DivisionNumber>();
    }

    void SetDivision(const std::string& division);
};

}  // namespace tobrins::ui::window::events
