#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::tutorial {

class BlackHoleMultiple;

// The tutorial's layer of the interface, over the windows and popups: the dark overlay with its
// holes, and over it the items root that hands and bubbles are placed under.
class TutorialView : public platform::engine::Behaviour {
public:
    TutorialView(platform::engine::GameObject* itemsRoot, tutorial::BlackHoleMultiple* blackHole)
        : itemsRoot_(itemsRoot), blackHole_(blackHole) {}

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // Gives a full-screen object its items root and this component.
    static TutorialView& Build(platform::engine::GameObject& object);

    platform::engine::GameObject* ItemsRoot() const { return itemsRoot_; }
    tutorial::BlackHoleMultiple* BlackHoleMultiple() const { return blackHole_; }

protected:
    TutorialView(const TutorialView& other)
        : Behaviour(other), itemsRoot_(other.itemsRoot_), blackHole_(other.blackHole_) {}

private:
    platform::engine::GameObject* itemsRoot_ = nullptr;
    tutorial::BlackHoleMultiple* blackHole_ = nullptr;
};

}  // namespace tobrins::tutorial
