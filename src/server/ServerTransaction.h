#pragma once

#include <exception>

#include "platform/task/Task.h"
#include "server/NoInternetConnectionException.h"
#include "server/ServerContext.h"
#include "server/TobrinsServer.h"

namespace tobrins::server {

// One exchange with the game server: a request built from the session state, and its response.
template <typename TRequest, typename TResponse>
class ServerTransaction {
public:
    using Request = TRequest;
    using Response = TResponse;

    ServerTransaction(TobrinsServer& server, ServerContext& context) : server_(server), context_(context) {}
    virtual ~ServerTransaction() = default;
    ServerTransaction(const ServerTransaction&) = delete;
    ServerTransaction& operator=(const ServerTransaction&) = delete;

    virtual TRequest CreateRequest() const = 0;

    // Sends the request and gives the response. The client has no way to the server yet, so the
    // exchange fails as a device without network would.
    virtual platform::task::Task<TResponse> Send() {
        return platform::task::Task<TResponse>::FromException(
            std::make_exception_ptr(NoInternetConnectionException()));
    }

    TobrinsServer& Server() const { return server_; }
    ServerContext& Context() const { return context_; }

private:
    TobrinsServer& server_;
    ServerContext& context_;
};

}  // namespace tobrins::server
