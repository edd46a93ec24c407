#include "userdata/TimeHistory.h"

#include "platform/reflect/InstantiateType.h"

#include <algorithm>

#include "common/ServerTime.h"

namespace tobrins::userdata {

namespace {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

}  // namespace

void TimeHistory::Register() {
    Data.push_back(common::ServerTime::CurrentUtc());
    Clean();
}

void TimeHistory::Clean() {
    // Compared against the oldest time kept rather than by age, so that no stored time, however
    // damaged, can overflow the subtraction.
    const std::int64_t oldestKept = common::ServerTime::CurrentUtc() - lifetime_.count() + 1;
    std::erase_if(Data, [&](std::int64_t time) { return time < oldestKept; });
}

int TimeHistory::CountInLastDays(int days) const {
    const std::int64_t oldestCounted =
        common::ServerTime::CurrentUtc() - static_cast<std::int64_t>(days) * SecondsPerDay + 1;
    return static_cast<int>(
        std::count_if(Data.begin(), Data.end(), [&](std::int64_t time) { return time >= oldestCounted; }));
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::TimeHistory)
