#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/SessionHistoryClientData.h"

namespace tobrins::userdata {

// One past session: when it began (Unix seconds) and the player's state then.
struct SessionHistoryRecord {
    std::int64_t TimeUtc = 0;
    SessionHistoryClientData SessionHistory;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SessionHistoryRecord>& type) {
        type.Name("SessionHistoryRecord")
            .Field("TimeUtc", &SessionHistoryRecord::TimeUtc, "timeUtc")
            .Field("SessionHistory", &SessionHistoryRecord::SessionHistory, "sessionHistory");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::SessionHistoryRecord)
