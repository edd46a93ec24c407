#pragma once

#include <cstdint>

#include "field/LevelData.h"
#include "server/ProfileComparer.h"

namespace tobrins::state {

// The highest tobrin level on the current mode's level (0 without tobrins); the higher is ahead.
class MaxWorkerLevelProfileComparer final : public server::ProfileComparer<field::LevelData, std::int32_t> {
public:
    using ProfileComparer::ProfileComparer;

protected:
    int Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) override;
};

}  // namespace tobrins::state
