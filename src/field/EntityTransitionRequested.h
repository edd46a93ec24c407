#pragma once

#include <memory>

#include "field/Entity.h"
#include "startup/Signal.h"

namespace tobrins::field {

// Asks the views to let an entity glide to its cell (the drop logic raises it).
class EntityTransitionRequested : public startup::Signal<std::shared_ptr<Entity>> {};

}  // namespace tobrins::field
