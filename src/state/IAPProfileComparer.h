#pragma once

#include <cstdint>

#include "server/ProfileComparer.h"
#include "userdata/IAPData.h"

namespace tobrins::state {

// The number of successful purchases; the side with more is ahead.
class IAPProfileComparer final : public server::ProfileComparer<userdata::IAPData, std::int32_t> {
public:
    using ProfileComparer::ProfileComparer;

protected:
    int Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) override;
};

}  // namespace tobrins::state
