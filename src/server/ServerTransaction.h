#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "server/IServerTransaction.h"
#include "server/ServerContext.h"
#include "server/TobrinsServer.h"
#include "server/TobrinsServerRequest.h"
#include "server/TobrinsServerResponse.h"

namespace tobrins::server {

// What a failed exchange does to the session state, and the failure as it leaves the transaction:
// a server refusal sets the connection state ServerError (a multi-session one also ends the
// session), no connection, a failed HTTP request or a cancellation NoInternet; every failure
// leaves with the entry "Context".
std::exception_ptr ApplyFailureToContext(ServerContext& context, std::exception_ptr failure);

// One exchange with the game server: a request built from the session state, and its response.
// A concrete transaction gives CreateRequest (a fresh request each call) and may override Execute
// or UpdateContext.
template <typename TRequest, typename TResponse>
class ServerTransaction : public IServerTransaction {
    static_assert(std::is_base_of_v<TobrinsServerRequest, TRequest>);
    static_assert(std::is_base_of_v<TobrinsServerResponse, TResponse>);

public:
    using Request = TRequest;
    using Response = TResponse;

    ServerTransaction(TobrinsServer& server, ServerContext& context) : server_(server), context_(context) {}
    ~ServerTransaction() override = default;
    ServerTransaction(const ServerTransaction&) = delete;
    ServerTransaction& operator=(const ServerTransaction&) = delete;

    virtual TRequest CreateRequest() const = 0;

    // Sends and drops the response.
    platform::task::Task<> Execute() override { (void)co_await Send(); }

    // Sends a fresh request; a failure updates the session state before it passes on.
    platform::task::Task<TResponse> Send() {
        std::exception_ptr failure;
        try {
            co_return co_await Send(CreateRequest());
        } catch (...) {
            failure = ApplyFailureToContext(context_, std::current_exception());
        }
        std::rethrow_exception(failure);
    }

    // The exchange itself: recorded in the session's history before and after; a success sets
    // the connection state Ok.
    platform::task::Task<TResponse> Send(TRequest request) {
        context_.RecordRequest(request);
        TResponse response = co_await server_.Send<TResponse>(request, RequestToken(), RequestSessionId());
        context_.RecordResponse(request, response);
        UpdateContext(request, response);
        context_.ConnectionState = ServerState::Ok;
        co_return response;
    }

    TobrinsServer& Server() const { return server_; }
    ServerContext& Context() const { return context_; }

protected:
    // Sends, tells whoever waits on the source whether it went through, and passes a failure on.
    platform::task::Task<> SendAndSignal(platform::task::TaskCompletionSource<bool>* source) {
        std::exception_ptr failure;
        try {
            (void)co_await Send();
        } catch (...) {
            failure = std::current_exception();
        }
        if (source != nullptr) {
            source->TrySetResult(failure == nullptr);
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

    // The access token and session id the request carries: the session state's, unless the
    // transaction speaks for another account.
    virtual std::optional<std::string> RequestToken() const { return context_.AuthToken; }
    virtual std::int64_t RequestSessionId() const { return context_.CurrentSessionId(); }

    // What this transaction's answer changes in the session state, before the state turns Ok.
    virtual void UpdateContext(const TRequest& /*request*/, const TResponse& /*response*/) {}

private:
    TobrinsServer& server_;
    ServerContext& context_;
};

}  // namespace tobrins::server
