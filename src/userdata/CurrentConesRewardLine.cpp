#include "userdata/CurrentConesRewardLine.h"

#include "platform/reflect/InstantiateType.h"

#include "common/ServerTime.h"

namespace tobrins::userdata {

std::int64_t CurrentConesRewardLine::TimeLeft() const {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    return EndTimestamp > now ? EndTimestamp - now : 0;
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::CurrentConesRewardLine)
