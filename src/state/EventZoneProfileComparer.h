#pragma once

#include <cstdint>

#include "field/LevelData.h"
#include "server/EventProfileComparer.h"

namespace tobrins::state {

// The gates left on the last live event's level, when both sides last played the same one; fewer left is
// ahead.
class EventZoneProfileComparer final : public server::EventProfileComparer<field::LevelData, std::int32_t> {
public:
    using EventProfileComparer::EventProfileComparer;

protected:
    int Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) override;
};

}  // namespace tobrins::state
