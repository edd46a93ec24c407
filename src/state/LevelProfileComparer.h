#pragma once

#include <cstdint>

#include "server/ProfileComparer.h"
#include "userdata/PersistentData.h"

namespace tobrins::state {

// The player level of the current mode; the higher is ahead.
class LevelProfileComparer final : public server::ProfileComparer<userdata::PersistentData, std::int32_t> {
public:
    using ProfileComparer::ProfileComparer;

protected:
    int Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) override;
};

}  // namespace tobrins::state
