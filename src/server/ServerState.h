#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::server {

// Whether the last exchange with the game server reached it.
enum class ServerState : std::int32_t {
    Undefined = 0,
    Ok = 1,
    NoInternet = 2,
    ServerError = 3,
};

inline void Describe(platform::reflect::EnumBuilder<ServerState>& type) {
    type.Name("ServerState")
        .Value("Undefined", ServerState::Undefined)
        .Value("Ok", ServerState::Ok)
        .Value("NoInternet", ServerState::NoInternet)
        .Value("ServerError", ServerState::ServerError);
}

}  // namespace tobrins::server
