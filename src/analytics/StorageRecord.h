#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/WallClock.h"

namespace tobrins::analytics {

// One stored event: when it was stored and its JSON text. On disk: the time as little-endian
// signed 64-bit Unix seconds, the message's byte length in 7-bit groups (lowest first), the bytes.
struct StorageRecord {
    platform::time::WallClock::TimePoint UtcTime;
    std::string Message;

    // What a stream's bytes held: the records that could be read, and what could not.
    struct Decoded {
        std::vector<StorageRecord> Records;
        // Records skipped because their message is no JSON object, plus one for a cut-off tail.
        std::size_t Damaged = 0;
        // Why the tail was given up; empty when the bytes ended on a record's end.
        std::string TailError;
    };

    static void AppendEncoded(const StorageRecord& record, std::string& bytes);
    static std::string Encode(const std::vector<StorageRecord>& records);
    static Decoded Decode(std::string_view bytes);

    friend bool operator==(const StorageRecord&, const StorageRecord&) = default;
};

}  // namespace tobrins::analytics
