#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::tutorial {

// The tutorial's layer of the interface, over the windows and popups: hands and bubbles are
// placed under its items root.
class TutorialView : public platform::engine::Behaviour {
public:
    explicit TutorialView(platform::engine::GameObject* itemsRoot) : itemsRoot_(itemsRoot) {}

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // Gives a full-screen object its items root and this component.
    static TutorialView& Build(platform::engine::GameObject& object);

    platform::engine::GameObject* ItemsRoot() const { return itemsRoot_; }

protected:
    TutorialView(const TutorialView& other) : Behaviour(other), itemsRoot_(other.itemsRoot_) {}

private:
    platform::engine::GameObject* itemsRoot_ = nullptr;
};

}  // namespace tobrins::tutorial
