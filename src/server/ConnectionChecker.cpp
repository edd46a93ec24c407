#include "server/ConnectionChecker.h"

#include <exception>
#include <memory>

#include "platform/http/HttpRequest.h"
#include "platform/http/IHttpClient.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::server {
namespace {

namespace task = platform::task;

// One ping of several addresses: the first answer decides, or the last failure.
struct PingRound {
    task::TaskCompletionSource<bool> result;
    std::size_t pending = 0;
};

task::Task<> PingOne(platform::http::IHttpClient& client, std::string address, int timeoutMilliseconds,
                     task::CancellationToken token, std::shared_ptr<PingRound> round) {
    platform::http::HttpRequest request = platform::http::HttpRequest::Get(std::move(address));
    request.TimeoutMilliseconds = timeoutMilliseconds;
    bool answered = false;
    try {
        co_await client.Send(std::move(request), token);
        answered = true;
    } catch (...) {
        // No answer: the other addresses may still give one.
    }
    if (answered) {
        round->result.TrySetResult(true);
    } else if (--round->pending == 0) {
        round->result.TrySetResult(false);
    }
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
    co_return reachable;
}

}  // namespace tobrins::server
