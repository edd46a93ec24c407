#include "server/ClientController.h"

#include <utility>

#include "platform/http/IHttpClient.h"
#include "platform/log/Logger.h"

namespace tobrins::server {

using platform::log::Logger;

platform::task::Task<platform::http::HttpResponse> ClientController::SendRequest(
    platform::http::HttpRequest request, platform::task::CancellationToken token) {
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

}  // namespace tobrins::server
