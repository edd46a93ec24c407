#pragma once

#include <string>

namespace tobrins::server {

// The server session state handed to every transaction. Only what the game reads so far: the
// sign-in fills the token; until then it is empty.
class ServerContext {
public:
    std::string AuthToken;
};

}  // namespace tobrins::server
