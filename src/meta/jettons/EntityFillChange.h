#pragma once

#include "common/EntityType.h"
#include "platform/engine/Vector3.h"

namespace tobrins::meta::jettons {

// One crossing of a field entity's fill ratio over 1, in either direction, as the entity stands
// right after it.
struct EntityFillChange {
    common::EntityType Kind = common::EntityType::Rock;
    platform::engine::Vector3 WorldPosition;
    bool IsFilled = false;
    // The entity is a shaft (exactly, not a kind derived from one) and is activated.
    bool IsShaft = false;
    bool IsShaftActivated = false;
};

}  // namespace tobrins::meta::jettons
