#pragma once

#include <string>

namespace tobrins::server {

// One sign-in at the game server as the analytics report it. On success the ids and the profile
// version are decimal texts and the message is empty; on failure the ids are empty and the
// message is the failure's.
struct AuthData {
    bool Success = false;
    // The names of the game-start and the authorization types ("Mobile", "Google").
    std::string GameStartType;
    std::string AuthType;
    std::string UID;
    std::string SessionId;
    std::string ProfileVersion;
    std::string ExceptionMessage;

    friend bool operator==(const AuthData&, const AuthData&) = default;
};

}  // namespace tobrins::server
