#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/http/IHttpClient.h"

namespace tobrins::platform::http {

// The HTTP client over libcurl. Transfers advance once a frame on the main loop's scheduler (no
// thread of its own), so every task completes on the main loop. Requests run side by side; a
// request's own time-out counts in real time from its start.
class CurlHttpClient final : public IHttpClient {
public:
    static constexpr std::int64_t DefaultTimeoutMilliseconds = 10000;

    explicit CurlHttpClient(std::int64_t timeoutMilliseconds = DefaultTimeoutMilliseconds);
    // Requests still running end canceled.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    task::Task<HttpResponse> Send(HttpRequest request, task::CancellationToken token = {}) override;

    std::size_t RequestsInFlight() const;

private:
    struct Transfers;
    std::shared_ptr<Transfers> transfers_;
};

}  // namespace tobrins::platform::http
