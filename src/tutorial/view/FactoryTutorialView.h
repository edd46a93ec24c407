#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::tutorial {

// The interface's root for a tutorial of the factory screens: the scene places it beside the
// tutorial layer; no step reads it yet.
class FactoryTutorialView : public platform::engine::Behaviour {
public:
    explicit FactoryTutorialView(platform::engine::GameObject* factoryTutorialRoot)
        : factoryTutorialRoot_(factoryTutorialRoot) {}

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // Gives a full-screen object its root ("FactoryTutorialRoot") and this component.
    static FactoryTutorialView& Build(platform::engine::GameObject& object);

    platform::engine::GameObject* FactoryTutorialRoot() const { return factoryTutorialRoot_; }

protected:
    FactoryTutorialView(const FactoryTutorialView& other)
        : Behaviour(other), factoryTutorialRoot_(other.factoryTutorialRoot_) {}

private:
    platform::engine::GameObject* factoryTutorialRoot_ = nullptr;
};

}  // namespace tobrins::tutorial
