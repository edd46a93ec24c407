#pragma once

#include <cstdint>

#include "server/ProfileCompareData.h"
#include "server/ProfileCompareResult.h"

namespace tobrins::server {

// The outcome of a comparison of the local save with the server's copy, with the two player
// levels and magic levels that a choice of progress shows.
struct ProfileComparatorResult {
    ProfileCompareResult CompareResult = ProfileCompareResult::Equal;
    ProfileCompareData<std::int32_t> Level;
    ProfileCompareData<std::int32_t> MagicLevel;
    // A local record the comparison needed could not be found or read: the local side of the
    // answer is unknown, so it never says that the server's copy is ahead, and only the player
    // may choose the server's copy.
    bool LocalDataUnknown = false;

    friend bool operator==(const ProfileComparatorResult&, const ProfileComparatorResult&) = default;
};

}  // namespace tobrins::server
