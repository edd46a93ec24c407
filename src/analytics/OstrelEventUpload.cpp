/*
 * Sends a list of JSON messages to the collector as a series of form posts, each holding one JSON
 * array. Run moves the messages into a queue, TryCreateMessagesFragment takes as many from its
 * front as fit into one post, and SendMessage posts them with retries. The first post that fails
 * for good ends the run, and the result tells the caller how many messages were dealt with until
 * then.
 */
#include "analytics/OstrelEventUpload.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "analytics/MessagesFragment.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpRequestException.h"
#include "platform/http/IHttpClient.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"

namespace tobrins::analytics {
namespace {

const platform::log::FeatureLog& OstrelEventUploadLog() {
    static const platform::log::FeatureLog log("OstrelAnalytics");
    return log;
}

}  // namespace

OstrelEventUpload::OstrelEventUpload(platform::http::IHttpClient& http, std::string requestUrl,
                                     OstrelAnalyticsSettings settings, std::string& buffer)
    : http_(http), requestUrl_(std::move(requestUrl)), settings_(settings), buffer_(buffer) {}

// Joins messages into one array: {"a":1} and {"b":2} become [{"a":1},{"b":2}], 17 bytes. Messages
// that are taken or dropped leave the queue, the rest wait for the next call. False means that no
// message was taken, though some may have been dropped.
bool OstrelEventUpload::TryCreateMessagesFragment(std::deque<std::string>& queue, std::string& buffer,
                                                  MessagesFragment& fragment, std::size_t& dropped) {
    fragment = MessagesFragment{};
    buffer.clear();
    buffer += '[';
    while (!queue.empty()) {
        std::string& message = queue.front();
        if (message.size() > MessageLengthMax) {
            // Its length, not its content, goes to the log: the content may be anything.
            OstrelEventUploadLog().Error(
                "Ostrel analytics error. Message length ({} bytes) exceeds 1 megabyte; the message is "
                "dropped",
                message.size());
            queue.pop_front();
            ++dropped;
            continue;
        }
        // The 2 leaves room for a comma and the closing bracket. A message that does not fit stays
        // at the front and is the first candidate for the next fragment.
        if (buffer.size() + message.size() + 2 > Megabyte) {
            break;
        }
        if (buffer.size() > 1) {
            buffer += ',';
        }
        buffer += message;
        // The text must be in the buffer before it is moved away, and the move must come before
        // pop_front, which ends the life of the referenced string.
        fragment.Messages.push_back(std::move(message));
        queue.pop_front();
    }
    buffer += ']';
    // A copy, so the shared buffer is free again before SendMessage suspends. Overlapping regular
    // and forced runs can therefore use the same buffer.
    fragment.JsonText = buffer;
    return !fragment.Messages.empty();
}

platform::task::Task<OstrelEventUpload::Result> OstrelEventUpload::Run(
    std::vector<std::string> messages, platform::task::CancellationToken token) {
    Result result;
    if (messages.empty()) {
        co_return result;
    }
    const std::size_t total = messages.size();
    OstrelEventUploadLog().Log("Start upload messages: {}", total);
    std::deque<std::string> queue(std::make_move_iterator(messages.begin()),
                                  std::make_move_iterator(messages.end()));
    bool posted = false;
    for (;;) {
        MessagesFragment fragment;
        std::size_t dropped = 0;
        const bool built = TryCreateMessagesFragment(queue, buffer_, fragment, dropped);
        // Dropped messages count as handled, since sending them again could not succeed. Of three
        // messages with one too long, 1 dropped and 2 posted make 3, and the run is complete.
        result.Handled += dropped;
        if (!built) {
            break;
        }
        if (!co_await SendMessage(fragment, token)) {
            OstrelEventUploadLog().Warning("Event upload failed - try again later.");
            // Complete stays false here, but messages posted in earlier fragments remain counted
            // in Handled.
            co_return result;
        }
        posted = true;
        result.Handled += fragment.Messages.size();
    }
    result.Complete = result.Handled == total;
    if (posted) {
        OstrelEventUploadLog().Log("Success send messages");
    } else if (!result.Complete) {
        OstrelEventUploadLog().Warning("Event upload failed - try again later.");
    }
    co_return result;
}

// Posts one fragment and returns true for a status from 1 to 399. Network errors and statuses from
// 400 up are tried again; a status below 1 gives false at once. Only HttpRequestException is
// caught, so a cancellation leaves through the caller.
platform::task::Task<bool> OstrelEventUpload::SendMessage(const MessagesFragment& fragment,
                                                          platform::task::CancellationToken token) {
    platform::http::HttpRequest request =
        platform::http::HttpRequest::PostForm(requestUrl_, {{"json", fragment.JsonText}});
    request.TimeoutMilliseconds = RequestTimeoutMilliseconds;
    const std::size_t messageCount = fragment.Messages.size();
    int attempts = 0;
    for (;;) {
        OstrelEventUploadLog().Log("Send web request. Attempts: {} Messages:{}", attempts, messageCount);
        int status = 0;
        bool networkError = false;
        std::string errorText;
        try {
            const platform::http::HttpResponse response = co_await http_.Send(request, token);
            status = response.StatusCode;
        } catch (const platform::http::HttpRequestException& error) {
            networkError = true;
            errorText = error.what();
        }
        const bool httpError = !networkError && status >= 400;
        if (!networkError && !httpError) {
            co_return status >= 1 && status <= 399;
        }
        ++attempts;
        if (httpError) {
            errorText = "HTTP status " + std::to_string(status);
        }
        OstrelEventUploadLog().Warning(
            "Fail post message, url: {}, response: {}, responseCode: {}, isNetwork: {}, isHTTP: {}",
            requestUrl_, errorText, status, networkError, httpError);
        co_await platform::task::Delay(settings_.HttpRequestRetryDelaySeconds,
                                       platform::task::DelayType::Realtime, token);
        OstrelEventUploadLog().Log("Try send again. Attempts:{} HttpRequestMaxRetries:{}", attempts,
                                   settings_.HttpRequestMaxRetries);
        // The attempts counted include the first one: with the default of 3, three requests are
        // sent in all, not four.
        if (attempts >= settings_.HttpRequestMaxRetries) {
            co_return false;
        }
    }
}

}  // namespace tobrins::analytics
