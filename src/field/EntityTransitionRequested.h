#pragma once

#include <memory>

#include "common/Signal.h"
#include "field/Entity.h"

namespace tobrins::field {

// Asks the views to let an entity glide to its cell (the drop logic raises it).
class EntityTransitionRequested : public common::Signal<std::shared_ptr<Entity>> {};

}  // namespace tobrins::field
