#pragma once

#include <cstdint>
#include <string>

namespace tobrins::server {

// Which progress a comparison of the local save with the server's copy favours.
enum class ProfileCompareResult : std::int32_t {
    Equal = 0,
    // The server's copy is ahead.
    TakeRemote = 1,
    // The local progress is ahead.
    TakeCurrent = 2,
    PaymentsNotEqual = 3,
    // The server's copy was saved by a newer balance version than this build's.
    NeedToUpdateGame = 4,
};

// The value's name ("TakeRemote"); the number for a value outside the enumeration.
std::string ToString(ProfileCompareResult result);

}  // namespace tobrins::server
