#pragma once

namespace tobrins::server {
class ServerContext;
}

namespace tobrins::events {

class RemoteCrowns;

// Starts the event on the server once the player has crowns in it.
class RemoteEventStart {
public:
    RemoteEventStart(RemoteCrowns& crowns, const server::ServerContext& context)
        : crowns_(crowns), context_(context) {}

    bool IsUpdateRequired() const;

private:
    RemoteCrowns& crowns_;
    const server::ServerContext& context_;
};

}  // namespace tobrins::events
