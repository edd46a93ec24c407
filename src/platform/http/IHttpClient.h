#pragma once

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::platform::http {

// Sends HTTP requests without blocking the main loop; the task completes on the main loop.
// An answer of any status completes the task; a request that got no answer fails with
// HttpRequestException (HttpTimeoutException after its time-out); a canceled token cancels it.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual task::Task<HttpResponse> Send(HttpRequest request, task::CancellationToken token = {}) = 0;
};

}  // namespace tobrins::platform::http
