#pragma once

#include <string>
#include <utility>

namespace tobrins::server {

// The base of every request to the game server.
struct TobrinsServerRequest {
    explicit TobrinsServerRequest(std::string endpoint) : Endpoint(std::move(endpoint)) {}
    virtual ~TobrinsServerRequest() = default;

    // The path after "/api/".
    std::string Endpoint;
    // Whether the access token goes into the request envelope.
    bool AddAtToken = true;
};

}  // namespace tobrins::server
