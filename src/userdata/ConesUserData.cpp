#include "userdata/ConesUserData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include "common/ServerTime.h"

namespace tobrins::userdata {

namespace {

constexpr std::int64_t OneHour = 3600;

}  // namespace

std::string ConesUserData::LastLine() const {
    const ConesRewardsHistoryElement* last = ConesRewardsHistory::GetLast(History);
    return last != nullptr ? last->Line : std::string();
}

bool ConesUserData::LineTimerEnded() const {
    return CurrentLine.EndTimestamp < common::ServerTime::CurrentUtc();
}

std::int64_t ConesUserData::TimestampBeforeOneHourUntilEnd() const {
    // A line that has not ended ends now or later, so the subtraction stays in range.
    if (!HasActiveNotEndedLine()) {
        return 0;
    }
    const std::int64_t warning = CurrentLine.EndTimestamp - OneHour;
    return common::ServerTime::CurrentUtc() < warning ? warning : 0;
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::ConesUserData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::ConesUserData>;
