#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "analytics/OstrelAnalyticsSettings.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::platform::http {
class IHttpClient;
}

namespace tobrins::analytics {

struct MessagesFragment;

// One upload run of the own analytics client: cuts messages into JSON batches of at most a
// megabyte and posts each as the form field "json", with retries. Lengths are counted in UTF-8
// bytes, never fewer than the collector's 16-bit text units, so a batch never exceeds its limit.
class OstrelEventUpload {
public:
    static constexpr std::size_t Megabyte = 1048576;
    // The longest message that fits a batch of its own ("[" + message + "]").
    static constexpr std::size_t MessageLengthMax = 1048573;
    static constexpr std::size_t TruncatedMessageLength = 256;
    static constexpr std::int64_t RequestTimeoutMilliseconds = 10000;

    struct Result {
        // Every message was either accepted or dropped as one that can never be sent.
        bool Complete = false;
        // The leading messages that are done with (accepted, or dropped as too long): those are
        // never sent again, even when a later batch fails.
        std::size_t Handled = 0;
    };

    // The client and buffer must outlive every run; the token ends a run canceled.
    OstrelEventUpload(platform::http::IHttpClient& http, std::string requestUrl,
                      OstrelAnalyticsSettings settings, std::string& buffer);

    platform::task::Task<Result> Run(std::vector<std::string> messages,
                                     platform::task::CancellationToken token);

    // The next batch from the queue's head, built in the buffer. Messages too long for any batch
    // are dropped with an error (counted in `dropped`) so they never hold back the ones behind.
    static bool TryCreateMessagesFragment(std::deque<std::string>& queue, std::string& buffer,
                                          MessagesFragment& fragment, std::size_t& dropped);

    platform::task::Task<bool> SendMessage(const MessagesFragment& fragment,
                                           platform::task::CancellationToken token);

private:
    platform::http::IHttpClient& http_;
    std::string requestUrl_;
    OstrelAnalyticsSettings settings_;
    std::string& buffer_;
};

}  // namespace tobrins::analytics
