#pragma once

#include <cstdint>

#include "server/ProfileComparer.h"
#include "userdata/GlobalResourcesData.h"

namespace tobrins::state {

// The magic level; the higher is ahead.
class MagicLevelProfileComparer final
    : public server::ProfileComparer<userdata::GlobalResourcesData, std::int32_t> {
public:
    using ProfileComparer::ProfileComparer;

protected:
    int Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) override;
};

}  // namespace tobrins::state
