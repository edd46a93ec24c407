#include "server/ConnectionChecker.h"

#include <exception>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "platform/http/HttpRequest.h"
#include "platform/http/IHttpClient.h"
#include "platform/log/ExceptionMessage.h"
#include "platform/log/Logger.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::server {
namespace {

namespace task = platform::task;

const platform::log::FeatureLog& ConnectionCheckerLog() {
    static const platform::log::FeatureLog log("Connection");
    return log;
}

// One ping of several addresses: the first answer decides, or the last failure.
struct PingRound {
    task::TaskCompletionSource<bool> result;
    std::size_t pending = 0;
    // Why the last address that failed gave no answer.
    std::string failure;
};

task::Task<> PingOne(platform::http::IHttpClient& client, std::string address, int timeoutMilliseconds,
                     task::CancellationToken token, std::shared_ptr<PingRound> round) {
    platform::http::HttpRequest request = platform::http::HttpRequest::Get(address);
    request.TimeoutMilliseconds = timeoutMilliseconds;
    bool answered = false;
    try {
        co_await client.Send(std::move(request), token);
        answered = true;
    } catch (...) {
        // No answer: the other addresses may still give one.
        round->failure =
            fmt::format("{}: {}", address, platform::log::ExceptionMessage(std::current_exception()));
    }
    if (answered) {
        round->result.TrySetResult(true);
    } else if (--round->pending == 0) {
        round->result.TrySetResult(false);
    }
}

// A failure's text with its numbers blanked: the transport's messages carry the milliseconds a
// connect took, which differ from ping to ping for one and the same reason.
std::string ReasonShape(const std::string& failure) {
    std::string shape;
    shape.reserve(failure.size());
    for (const char c : failure) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit) {
            shape += c;
        } else if (shape.empty() || shape.back() != '#') {
            shape += '#';
        }
    }
    return shape;
}

}  // namespace

task::Task<bool> ConnectionChecker::SendPing(int timeoutMilliseconds) {
    if (client_ == nullptr || pingAddresses_.empty()) {
        co_return false;
    }
    const task::CancellationToken token = pings_.Token();
    auto round = std::make_shared<PingRound>();
    round->pending = pingAddresses_.size();
    std::vector<task::Task<>> pings;
    pings.reserve(pingAddresses_.size());
    for (const std::string& address : pingAddresses_) {
        pings.push_back(PingOne(*client_, address, timeoutMilliseconds, token, round));
    }
    const bool reachable = co_await round->result.Task();
    // A check cut short by Dispose changes nothing.
    token.ThrowIfCancellationRequested();
    // Offline is all the rest of the game is told; why, is said here, once for each new reason.
    if (reachable) {
        loggedFailure_.clear();
    } else if (ReasonShape(round->failure) != loggedFailure_) {
        loggedFailure_ = ReasonShape(round->failure);
        ConnectionCheckerLog().Warning("No answer from the game server: {}", round->failure);
    }
    co_return reachable;
}

}  // namespace tobrins::server
