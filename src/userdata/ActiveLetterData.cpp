#include "userdata/ActiveLetterData.h"

#include "platform/reflect/InstantiateType.h"

#include "common/ServerTime.h"
#include "userdata/SaturatingAdd.h"

namespace tobrins::userdata {

ActiveLetterData::ActiveLetterData() : ReceivingTimestamp(common::ServerTime::CurrentUtc()) {}

bool ActiveLetterData::IsOverdue(std::int64_t lifetime) const {
    return SaturatingAdd(ReceivingTimestamp, lifetime) < common::ServerTime::CurrentUtc();
}

bool ActiveLetterData::IsForShow(std::int64_t currentSession, std::int64_t lifetime) const {
    if (IsOverdue(lifetime)) {
        return false;
    }
    return ReadSession == 0 || currentSession == ReadSession;
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::ActiveLetterData)
