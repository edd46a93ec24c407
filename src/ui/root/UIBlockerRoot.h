#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui {

// Holds the input blocker's scene object: an invisible full-screen catcher of touches.
class UIBlockerRoot : public platform::engine::Behaviour {
public:
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    platform::engine::GameObject* Root() const { return root_; }

    // The catcher as the object's child "Root", hidden, and this component on the object.
    static UIBlockerRoot& Build(platform::engine::GameObject& object);

private:
    platform::engine::GameObject* root_ = nullptr;
};

}  // namespace tobrins::ui
