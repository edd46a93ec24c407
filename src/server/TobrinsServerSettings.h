#pragma once

#include <string>

namespace tobrins::server {

// Where the game server is and what the client tells it about itself.
struct TobrinsServerSettings {
    // The base address, ending in "/api/"; every request goes to it followed by its endpoint.
    std::string ServerUri;
    // The application's version text, sent as "CV".
    std::string ClientVersion;
};

}  // namespace tobrins::server
