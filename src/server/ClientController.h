#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

#include "server/ServerTimeResponse.h"

namespace tobrins::common {
class IInternetReachability;
}

namespace tobrins::platform::http {
class IHttpClient;
}

namespace tobrins::server {

// The HTTP client of the game-server calls. It knows nothing of the protocol: it sends a request
// as given and hands back status, content type and body. Transport failures and the client's
// time-out reach the caller as the HTTP layer's exceptions.
class ClientController {
public:
    // The time-out the game-server requests run with.
    static constexpr int RequestTimeoutMilliseconds = 10000;

    explicit ClientController(platform::http::IHttpClient& client,
                              int timeoutMilliseconds = RequestTimeoutMilliseconds)
        : client_(client), timeoutMilliseconds_(timeoutMilliseconds) {}
    ClientController(const ClientController&) = delete;
    ClientController& operator=(const ClientController&) = delete;

    // Any status is returned; one other than a success status after a warning.
    platform::task::Task<platform::http::HttpResponse> SendRequest(
        platform::http::HttpRequest request, platform::task::CancellationToken token = {});

    static platform::http::HttpRequest BuildGetRequest(const std::string& requestUri);

    // The separate time responder (a GET answering {"timestamp": unix seconds}) and the network
    // state it is not asked without. Nothing asks it at start-up: the clock takes the game
    // server's "time/current".
    void SetTimeResponder(std::string address, const common::IInternetReachability* network) {
        timeResponder_ = std::move(address);
        network_ = network;
    }

    // Never fails for the network: whether the time is real says IsServerTimeReceived; the
    // response time is the time-out after a time-out (or a 408 or 504), 3000 without network.
    platform::task::Task<ServerTimeResponse> GetServerTime(std::int64_t timeoutMilliseconds);

private:
    platform::http::IHttpClient& client_;
    int timeoutMilliseconds_;
    std::string timeResponder_;
    const common::IInternetReachability* network_ = nullptr;
};

}  // namespace tobrins::server
