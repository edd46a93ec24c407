#pragma once

#include <cstdint>

#include "server/EventProfileComparer.h"
#include "userdata/PersistentData.h"

namespace tobrins::state {

// The player level of the last live event, when both sides last played the same one.
class EventLevelProfileComparer final
    : public server::EventProfileComparer<userdata::PersistentData, std::int32_t> {
public:
    using EventProfileComparer::EventProfileComparer;

protected:
    int Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) override;
};

}  // namespace tobrins::state
