/*
 * Sends HTTP requests under a default time limit and reads the time from a separate responder.
 * GetServerTime goes through SendRequest, measures the call and sorts the outcome into time-out,
 * transport failure or answer. Only a 200 whose body holds a whole-number timestamp yields a time.
 * The other outcomes return a response without one, so callers must check IsServerTimeReceived
 * before they use Timestamp.
 */
#include "server/ClientController.h"

#include <exception>
#include <optional>
#include <utility>

#include "common/IInternetReachability.h"
#include "platform/http/HttpRequestException.h"
#include "platform/http/IHttpClient.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/time/Stopwatch.h"
#include "platform/time/WallClock.h"
#include "server/ErrorServerResponse.h"

namespace tobrins::server {

using platform::log::Logger;
namespace json = platform::json;

namespace {

// The member of an object as a whole number, if it is one.
std::optional<std::int64_t> IntegerMember(const json::Value& document, std::string_view key) {
    const json::Value* member = document.IsObject() ? document.Find(key) : nullptr;
    // A BigInt is turned away before AsInt64 is called, and so counts as absent, like a missing
    // key or a number in quotes.
    if (member == nullptr || !member->IsInteger() || member->GetKind() == json::Value::Kind::BigInt) {
        return std::nullopt;
    }
    return member->AsInt64();
}

}  // namespace

platform::task::Task<platform::http::HttpResponse> ClientController::SendRequest(
    platform::http::HttpRequest request, platform::task::CancellationToken token) {
    // A positive limit set by the caller is kept; zero or less means none was chosen and takes the
    // client's, 10000 ms unless constructed otherwise.
    if (request.TimeoutMilliseconds <= 0) {
        request.TimeoutMilliseconds = timeoutMilliseconds_;
    }
    platform::http::HttpResponse response = co_await client_.Send(std::move(request), std::move(token));
    if (!response.IsSuccessStatus()) {
        Logger::Warning("Error when sending request. StatusCode:{}", response.StatusCode);
    }
    co_return response;
}

platform::http::HttpRequest ClientController::BuildGetRequest(const std::string& requestUri) {
    Logger::Log("Built NO BODY GET request with URI {}", requestUri);
    return platform::http::HttpRequest::Get(requestUri);
}

platform::task::Task<ServerTimeResponse> ClientController::GetServerTime(std::int64_t timeoutMilliseconds) {
    ServerTimeResponse fallback;
    // Nothing is sent without an address or while the network is known to be down. A null network
    // skips only the second test.
    if (timeResponder_.empty() || (network_ != nullptr && !network_->IsInternetReachable())) {
        co_return fallback;
    }
    auto stopwatch = platform::time::Stopwatch::StartNew();
    platform::http::HttpRequest request = BuildGetRequest(timeResponder_);
    request.TimeoutMilliseconds = timeoutMilliseconds;
    std::optional<platform::http::HttpResponse> answer;
    std::string failure;
    // The handlers only note what happened, so that the stopwatch is stopped in one place for
    // success and failure alike.
    bool timedOut = false;
    try {
        answer = co_await SendRequest(std::move(request));
    } catch (const platform::http::HttpTimeoutException&) {
        Logger::Log("Timeout Exception when getting server time.\n");
        timedOut = true;
    } catch (const platform::task::OperationCanceledException&) {
        // A cancelled call is treated exactly like one that ran out of time.
        Logger::Log("Timeout Exception or Cancel by user/some system when getting server time.\n");
        timedOut = true;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    stopwatch.Stop();
    if (timedOut) {
        // Reports the limit itself and not the measured time: with a limit of 3000 a call given up
        // after 3012 ms still counts as 3000.
        fallback.GetServerTimeInfo.ResponseTimeMilliseconds = timeoutMilliseconds;
        co_return fallback;
    }
    // From here on the fallback carries the measured time, which the failure paths below return
    // unless the status itself means a time-out.
    fallback.GetServerTimeInfo.ResponseTimeMilliseconds = stopwatch.ElapsedMilliseconds();
    if (!answer) {
        Logger::Error("Exception when getting server time.\n{}", failure);
        co_return fallback;
    }

    json::Value document;
    try {
        // When parsing fails for a status other than 200, the document keeps its default value and
        // the status is still handled below.
        document = json::Parse(answer->Body);
    } catch (const std::exception& error) {
        // An error page need not be JSON; a time must be.
        if (answer->StatusCode == 200) {
            Logger::Error("Exception when getting server time.\n{}", error.what());
            co_return fallback;
        }
    }
    if (answer->StatusCode == 200) {
        ServerTimeResponse response;
        // {"timestamp": 1700000000} is accepted, "1700000000" in quotes is not.
        // IsServerTimeReceived is set only in this branch.
        if (const std::optional<std::int64_t> timestamp = IntegerMember(document, "timestamp")) {
            response.Timestamp = *timestamp;
            response.GetServerTimeInfo.ResponseTimeMilliseconds = stopwatch.ElapsedMilliseconds();
            response.GetServerTimeInfo.IsServerTimeReceived = true;
            // The device clock is read together with the server's timestamp, so the two can be
            // compared as one moment.
            response.GetServerTimeInfo.DeviceTimeUtc = platform::time::WallClock::Current().UnixSeconds();
        }
        co_return response;
    }
    ErrorServerResponse error;
    if (document.IsObject()) {
        try {
            error = json::FromDom<ErrorServerResponse>(document).value_or(ErrorServerResponse{});
        } catch (const std::exception&) {
            // An error body of another shape still ends in the line below, without its details.
        }
    }
    // Both statuses mean that a server gave up waiting, so they count as a time-out: with a limit
    // of 3000, a 504 after 1200 ms reports 3000, while a 500 after 1200 ms keeps 1200 and is
    // logged as an error.
    if (answer->StatusCode == 408 || answer->StatusCode == 504) {
        Logger::Log("Request error. Server status code {} error {}", error.Code, error.Error);
        fallback.GetServerTimeInfo.ResponseTimeMilliseconds = timeoutMilliseconds;
    } else {
        Logger::Error("Request error. Server status code {} error {}", error.Code, error.Error);
    }
    co_return fallback;
}

}  // namespace tobrins::server
