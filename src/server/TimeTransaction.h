#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"
#include "server/Endpoints.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"
#include "server/TobrinsServerResponse.h"

namespace tobrins::server {

// The time request has no body of its own.
struct TimeRequest : TobrinsServerRequest {
    TimeRequest() : TobrinsServerRequest(Endpoints::Time) {}

    static void Describe(platform::reflect::TypeBuilder<TimeRequest>& type);
};

struct TimeResponse : TobrinsServerResponse {
    TimeResponse() = default;
    explicit TimeResponse(std::int64_t time) : Time(time) {}

    // Unix seconds of the server ("time").
    std::int64_t Time = 0;

    static void Describe(platform::reflect::TypeBuilder<TimeResponse>& type);
};

// Asks the game server for its current time.
class TimeTransaction final : public ServerTransaction<TimeRequest, TimeResponse> {
public:
    using ServerTransaction::ServerTransaction;

    TimeRequest CreateRequest() const override { return TimeRequest(); }
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::TimeRequest)
TOBRINS_REFLECT_EXTERN(tobrins::server::TimeResponse)
