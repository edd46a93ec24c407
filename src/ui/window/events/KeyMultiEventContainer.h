#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::events {

// The key rewards of one event level in the keys tab. Parts: "LevelText" (a locale text) and
// "Root" (the parent of the level's key elements).
class KeyMultiEventContainer : public platform::engine::Behaviour {
public:
    static KeyMultiEventContainer& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<KeyMultiEventContainer>();
    }

    tobrins::common::UILocale* LevelText() const;
    platform::engine::GameObject* Root() const;
};

}  // namespace tobrins::ui::window::events
