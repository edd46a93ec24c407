#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/ServerState.h"

namespace tobrins::server {

// The server session state handed to every transaction. The transactions write it: the sign-in
// fills the token, every exchange the connection state.
class ServerContext {
public:
    // The access token that requests carry; none until sign-in.
    std::optional<std::string> AuthToken;
    ServerState ConnectionState = ServerState::Undefined;

    // The id of the current server session, sent as "Sid": 0 while none is known.
    std::int64_t CurrentSessionId() const { return 0; }
    // A multi-session error ends the session: later requests carry "Sid" 0 until the next start.
    void ResetSession() {}

    // Called by every transaction before its request goes out and after its answer was read; what
    // the session state and its history keep of them.
    template <typename TRequest>
    void RecordRequest(const TRequest& /*request*/) {}
    template <typename TRequest, typename TResponse>
    void RecordResponse(const TRequest& /*request*/, const TResponse& /*response*/) {}

    // The state as a failure's diagnostic entry "Context": never the access token.
    std::string DescribeForDiagnostics() const;
};

}  // namespace tobrins::server
