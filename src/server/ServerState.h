#pragma once

namespace tobrins::server {

// How the last exchange with the game server went.
enum class ServerState { Undefined = 0, Ok = 1, NoInternet = 2, ServerError = 3 };

}  // namespace tobrins::server
