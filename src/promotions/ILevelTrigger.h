#pragma once

#include <cstdint>

namespace tobrins::promotions {

// A long-lived trigger that follows the player's level instead of being built anew.
class ILevelTrigger {
public:
    virtual ~ILevelTrigger() = default;
    // The 0-based level index.
    virtual void SetLevel(std::int32_t level) = 0;

protected:
    ILevelTrigger() = default;
    ILevelTrigger(const ILevelTrigger&) = default;
    ILevelTrigger& operator=(const ILevelTrigger&) = default;
};

}  // namespace tobrins::promotions
