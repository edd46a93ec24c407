#pragma once

#include <cstdint>

#include "field/LevelData.h"
#include "server/ProfileComparer.h"

namespace tobrins::state {

// The gates left on the current mode's level; the side with fewer left is ahead.
class ZoneProfileComparer final : public server::ProfileComparer<field::LevelData, std::int32_t> {
public:
    using ProfileComparer::ProfileComparer;

protected:
    int Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) override;
};

}  // namespace tobrins::state
