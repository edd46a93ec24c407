#pragma once

#include "common/Direction.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::field::view {

// A cell highlight's arrow, pointing the way something will go.
class IWorldArrowProvider {
public:
    virtual ~IWorldArrowProvider() = default;
    virtual platform::engine::GameObject* Arrow() const = 0;
    virtual void SetArrowRotation(common::Direction direction) = 0;
};

}  // namespace tobrins::field::view
