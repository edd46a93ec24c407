#pragma once

#include <cstdint>

#include "field/LevelData.h"
#include "server/ProfileComparer.h"

namespace tobrins::state {

// The level of the current mode's first smithy shaft (0 without one); the higher is ahead.
class SmithyProfileComparer final : public server::ProfileComparer<field::LevelData, std::int32_t> {
public:
    using ProfileComparer::ProfileComparer;

protected:
    int Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) override;
};

}  // namespace tobrins::state
