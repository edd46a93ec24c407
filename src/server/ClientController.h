#pragma once

#include <string>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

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

private:
    platform::http::IHttpClient& client_;
    int timeoutMilliseconds_;
};

}  // namespace tobrins::server
