#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::events {

// The player's crown total beside the rating error. Parts: "Text" (a locale text).
class CrownElement : public platform::engine::Behaviour {
public:
    static CrownElement& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<CrownElement>();
    }

    void SetValue(const std::string& crowns);
};

}  // namespace tobrins::ui::window::events
