#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/http/IHttpClient.h"

namespace tobrins::platform::http {

// The HTTP client over libcurl. Transfers advance once a frame on the main loop's scheduler (no
// thread of its own), so every task completes on the main loop. Requests run side by side; a
// request's own time-out counts in real time from its start.
//
// An answer's body is outside input: one longer than the client's limit is stopped there and the
// request fails with HttpAnswerTooLargeException, before the body is held in memory. A failure of
// one transfer never stops the others or the later ones.
class CurlHttpClient final : public IHttpClient {
public:
    static constexpr std::int64_t DefaultTimeoutMilliseconds = 10000;
    // Far above any answer of the game's servers (a whole saved profile is a few megabytes).
    static constexpr std::size_t DefaultMaxBodyBytes = 32U * 1024 * 1024;

    explicit CurlHttpClient(std::int64_t timeoutMilliseconds = DefaultTimeoutMilliseconds,
                            std::size_t maxBodyBytes = DefaultMaxBodyBytes);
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
