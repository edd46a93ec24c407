#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::resourceview::event {

// One slot of the event's key track; its "On" part lights when the key is collected.
class OneKeyView : public platform::engine::Behaviour {
public:
    static OneKeyView& Build(platform::engine::GameObject& root);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<OneKeyView>();
    }

    void SetState(bool isOn);
    bool IsOn() const;
};

}  // namespace tobrins::ui::window::resourceview::event
