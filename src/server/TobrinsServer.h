#pragma once

namespace tobrins::server {

// The game server's client: transactions carry their requests through it. The HTTP side does not
// exist yet, so the client holds nothing and every transaction fails as without network.
class TobrinsServer {
public:
    TobrinsServer() = default;
    TobrinsServer(const TobrinsServer&) = delete;
    TobrinsServer& operator=(const TobrinsServer&) = delete;
};

}  // namespace tobrins::server
