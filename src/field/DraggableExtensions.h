#pragma once

#include "field/ILevelEntity.h"

namespace tobrins::field {

struct DraggableExtensions {
    // Two different entities of one level. Whether they are of one class is the caller's test.
    static bool CanMerge(const ILevelEntity& me, const ILevelEntity& other) {
        return &me != &other && me.Level() == other.Level();
    }
};

}  // namespace tobrins::field
