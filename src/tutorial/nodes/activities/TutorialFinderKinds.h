#pragma once

#include <vector>

#include "common/Int2.h"
#include "platform/engine/Vector3.h"
#include "tutorial/graph/ITutorialFinder.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::tutorial {

// The finder kinds the activities ask: a scene object (none when nothing is found), a list of
// them, a world position and a grid cell.
using SceneObjectFinder = ITutorialFinder<platform::engine::GameObject*>;
using SceneObjectsFinder = ITutorialFinder<std::vector<platform::engine::GameObject*>>;
using WorldPositionFinder = ITutorialFinder<platform::engine::Vector3>;
using GridCellFinder = ITutorialFinder<common::Int2>;

}  // namespace tobrins::tutorial
