#pragma once

#include <cstdint>
#include <string>

namespace tobrins::server {

// The player's choice of progress: whether the local progress was kept, the account id at the
// provider (empty when unknown) and the server id signed in with.
struct AuthorizationChooseData {
    bool KeepCurrent = true;
    std::string SocialId;
    std::int32_t ServerId = 0;

    friend bool operator==(const AuthorizationChooseData&, const AuthorizationChooseData&) = default;
};

}  // namespace tobrins::server
