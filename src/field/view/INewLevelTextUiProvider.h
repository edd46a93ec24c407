#pragma once

#include <cstdint>

namespace tobrins::field::view {

// An overlay that celebrates a new level of its entity with the number popping up.
class INewLevelTextUiProvider {
public:
    virtual ~INewLevelTextUiProvider() = default;
    // Writes the new level and plays the new-level animation.
    virtual void PlayNewLevel(std::int32_t level) = 0;
};

}  // namespace tobrins::field::view
