#pragma once

#include <cstdint>
#include <memory>

#include "field/Entity.h"
#include "field/Rock.h"

namespace tobrins::field {

// The reward a filled rock turns into, drawn for the current level: coins (valued at the fill time,
// so doubled when doubled income runs then), elixir, gems, crystals, or a chest with its contents.
// The balance answers it.
class IRandomRewardFromRockFillProvider {
public:
    virtual ~IRandomRewardFromRockFillProvider() = default;

    // A new entity not yet on the field, or none when nothing can be drawn (every weight 0).
    virtual std::shared_ptr<Entity> GetRandomEntity(const Rock& rock, std::int64_t fillTime) = 0;

protected:
    IRandomRewardFromRockFillProvider() = default;
    IRandomRewardFromRockFillProvider(const IRandomRewardFromRockFillProvider&) = default;
    IRandomRewardFromRockFillProvider& operator=(const IRandomRewardFromRockFillProvider&) = default;
};

}  // namespace tobrins::field
