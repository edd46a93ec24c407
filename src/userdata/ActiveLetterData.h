#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// One delivered letter that is still active.
class ActiveLetterData {
public:
    // Received now (server clock).
    ActiveLetterData();

    // Unix seconds of the server clock.
    std::int64_t ReceivingTimestamp = 0;
    // The login count at which the player read the letter; 0 while unread.
    std::int64_t ReadSession = 0;

    bool IsWasRead() const { return ReadSession > 0; }

    // The letter's lifetime (seconds since delivery) ended before now.
    bool IsOverdue(std::int64_t lifetime) const;

    // Not overdue, and unread or read in the current login: a read letter stays visible for the
    // rest of the login in which it was read.
    bool IsForShow(std::int64_t currentSession, std::int64_t lifetime) const;

    friend bool operator==(const ActiveLetterData&, const ActiveLetterData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ActiveLetterData>& type) {
        type.Name("ActiveLetterData")
            .Field("ReceivingTimestamp", &ActiveLetterData::ReceivingTimestamp, "receivingTimestamp")
            .Field("ReadSession", &ActiveLetterData::ReadSession, "readSession");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::ActiveLetterData)
