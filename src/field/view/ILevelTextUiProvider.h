#pragma once

#include <cstdint>

namespace tobrins::field::view {

// An overlay that shows its entity's level.
class ILevelTextUiProvider {
public:
    virtual ~ILevelTextUiProvider() = default;
    virtual void SetLevel(std::int32_t level) = 0;

protected:
    ILevelTextUiProvider() = default;
    ILevelTextUiProvider(const ILevelTextUiProvider&) = default;
    ILevelTextUiProvider& operator=(const ILevelTextUiProvider&) = default;
};

}  // namespace tobrins::field::view
