#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::common {

// Several scene objects of a view switched on and off together.
class CompositeSceneObject : public platform::engine::Behaviour {
public:
    std::vector<platform::engine::GameObject*> Objects;

    void SetActive(bool isActive);
};

}  // namespace tobrins::ui::common
