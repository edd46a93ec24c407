#pragma once

#include <cstdint>
#include <string>

#include "server/ProfileComparatorResult.h"

namespace tobrins::server {

// A choice of progress about to be offered: the comparison, the device that saved the server's
// copy, and the player's server id before and after the sign-in.
struct AuthorizationCompareData {
    ProfileComparatorResult CompareResult;
    std::string RemoteDeviceId;
    std::int32_t ServerIdBefore = 0;
    std::int32_t ServerIdAfter = 0;

    friend bool operator==(const AuthorizationCompareData&, const AuthorizationCompareData&) = default;
};

}  // namespace tobrins::server
