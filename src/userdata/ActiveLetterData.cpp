#include "userdata/ActiveLetterData.h"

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
