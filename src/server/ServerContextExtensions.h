#pragma once

#include "server/ServerContext.h"

namespace tobrins::server {

// Reads of the server's view of the live event.
struct ServerContextExtensions {
    static bool GetIsServerEventStarted(const ServerContext& context) {
        return context.KeysAndCrowns.Value().LastEvent.StartedAt > 0;
    }
    static bool GetIsServerEventFinished(const ServerContext& context) {
        return context.KeysAndCrowns.Value().LastEvent.Id.empty();
    }
};

}  // namespace tobrins::server
