#pragma once

#include <cstdint>

#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"

namespace tobrins::server {

// The time request has no body of its own.
struct TimeRequest : TobrinsServerRequest {
    TimeRequest() : TobrinsServerRequest("time/current") {}
};

struct TimeResponse {
    // Unix seconds of the server ("time").
    std::int64_t Time = 0;
};

// Asks the game server for its current time.
class TimeTransaction final : public ServerTransaction<TimeRequest, TimeResponse> {
public:
    using ServerTransaction::ServerTransaction;

    TimeRequest CreateRequest() const override { return TimeRequest(); }
};

}  // namespace tobrins::server
