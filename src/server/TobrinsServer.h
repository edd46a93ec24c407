#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/http/HttpResponse.h"
#include "platform/json/Json.h"
#include "platform/json/StrictReading.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "server/TobrinsServerRequest.h"
#include "server/TobrinsServerResponse.h"
#include "server/TobrinsServerSettings.h"

namespace tobrins::common {
class IInternetReachability;
}

namespace tobrins::server {

class ClientController;

// The one client of the game server: a typed request becomes one POST of the JSON envelope
// {"p": request, "at": token} with the protocol's headers, and the answer a typed response or one
// of the typed failures (NoInternetException, InternalServerErrorException, HttpStatusException,
// MalformedResponseException, the HTTP layer's HttpRequestException, a cancellation).
//
// Made without a client and an address, it is the offline client: every request fails as without
// network, before anything is built.
class TobrinsServer {
public:
    static constexpr const char* CanceledMessage = "Request is canceled";

    TobrinsServer() = default;
    TobrinsServer(ClientController& client, const common::IInternetReachability& connection,
                  TobrinsServerSettings settings);
    ~TobrinsServer();
    TobrinsServer(const TobrinsServer&) = delete;
    TobrinsServer& operator=(const TobrinsServer&) = delete;

    bool IsConfigured() const { return client_ != nullptr && !settings_.ServerUri.empty(); }
    const TobrinsServerSettings& Settings() const { return settings_; }

    // Sends the request with the access token (none leaves "at" out) and the session id.
    template <typename TResponse, typename TRequest>
    platform::task::Task<TResponse> Send(const TRequest& request, const std::optional<std::string>& token,
                                         std::int64_t sid) {
        static_assert(std::is_base_of_v<TobrinsServerRequest, TRequest>);
        static_assert(std::is_base_of_v<TobrinsServerResponse, TResponse>);
        if (std::exception_ptr refused = RefusalBeforeSend()) {
            return platform::task::Task<TResponse>::FromException(std::move(refused));
        }
        return SendEnvelope<TResponse>(MakeEnvelope(platform::json::ToDom(request, RequestSettings()),
                                                    request.AddAtToken ? token : std::nullopt),
                                       request.Endpoint, sid);
    }

    // The value of the "Rid" header for the body: the next number, except for a rating start,
    // update or finish that repeats the body sent just before, which keeps the number.
    std::string GetRequestId(const std::string& endpoint, const std::string& requestJson);

    // Every request in flight and every later one ends with "Request is canceled".
    void Dispose();

    // The request counter's start is drawn at random; tests fix it.
    void SetRequestIdForTests(std::int32_t requestId) { requestId_ = requestId; }

private:
    // An answer as it came, with the "Rid" it was sent under.
    struct Answer {
        platform::http::HttpResponse Response;
        std::string Rid;
    };

    static platform::json::JsonSettings RequestSettings();
    static platform::json::Value MakeEnvelope(platform::json::Value request,
                                              const std::optional<std::string>& token);
    std::exception_ptr RefusalBeforeSend() const;

    // The exchange: headers, the log line, cancellation; a failure carries the diagnostic entries of
    // the request ("ServerUri", "Endpoint", "Request", "Sid").
    platform::task::Task<Answer> Exchange(const platform::json::Value& envelope, const std::string& endpoint,
                                          std::int64_t sid, const std::string& loggedRequest);
    // The failure with the request's diagnostic entries; a cancellation stays as it is.
    std::exception_ptr WithRequestData(std::exception_ptr failure, const std::string& endpoint,
                                       const std::string& loggedRequest, std::int64_t sid) const;
    static std::string LoggedRequest(const platform::json::Value& envelope);

    // The body of a success as a document; any other answer throws its typed failure. Failures
    // carry "Status", "ContentType", "Rid" and, for a refusal by the server, "Response".
    static platform::json::Value Validate(const Answer& answer);
    [[noreturn]] static void ThrowUnreadable(const Answer& answer, const std::string& why);

    template <typename TResponse>
    static TResponse Read(const platform::json::Value& document, const Answer& answer) {
        std::optional<TResponse> response;
        try {
            // An answer with any member of the wrong type is refused whole: applying the rest would
            // write records from an answer the server did not mean.
            const platform::json::StrictReading strict;
            response = platform::json::FromDom<TResponse>(document);
        } catch (const std::exception& error) {
            ThrowUnreadable(answer, error.what());
        }
        if (!response) {
            ThrowUnreadable(answer, "Server response object is null");
        }
        return std::move(*response);
    }

    template <typename TResponse>
    platform::task::Task<TResponse> SendEnvelope(platform::json::Value envelope, std::string endpoint,
                                                 std::int64_t sid) {
        const std::string loggedRequest = LoggedRequest(envelope);
        std::exception_ptr failure;
        try {
            const Answer answer = co_await Exchange(envelope, endpoint, sid, loggedRequest);
            co_return Read<TResponse>(Validate(answer), answer);
        } catch (...) {
            failure = WithRequestData(std::current_exception(), endpoint, loggedRequest, sid);
        }
        std::rethrow_exception(failure);
    }

    ClientController* client_ = nullptr;
    const common::IInternetReachability* connection_ = nullptr;
    TobrinsServerSettings settings_;
    platform::task::CancellationTokenSource cancellation_;
    bool disposed_ = false;
    std::int32_t requestId_ = 0;
    std::int32_t previousRequestHash_ = 0;
};

}  // namespace tobrins::server
