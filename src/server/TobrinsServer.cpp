/*
 * Posts JSON envelopes to the game server and turns each answer into a JSON object or an
 * exception. Exchange numbers a request, sends it through the client and returns an Answer, which
 * Validate then judges by status, media type and body. RefusalBeforeSend, MakeEnvelope,
 * LoggedRequest and WithRequestData serve the steps around these two. All requests of one instance
 * share the id counter, the hash of the last body and the cancellation source that Dispose fires.
 */
#include "server/TobrinsServer.h"

#include <random>

#include <fmt/format.h>

#include "common/ExceptionExtensions.h"
#include "common/IInternetReachability.h"
#include "platform/codec/StringHash32.h"
#include "platform/http/HttpRequest.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "server/ClientController.h"
#include "server/FindException.h"
#include "server/HttpStatusException.h"
#include "server/InternalServerErrorException.h"
#include "server/MalformedResponseException.h"
#include "server/NoInternetException.h"
#include "server/ServerLogRedaction.h"

namespace tobrins::server {
namespace {

namespace json = platform::json;
using common::ExceptionExtensions;
using platform::log::Logger;
using platform::task::OperationCanceledException;

// A run starts its counter at a random multiple of 1000 below 2,000,000,000, so two runs of one
// device rarely send the same "Rid".
std::int32_t RandomRequestIdStart() {
    std::random_device device;
    // The highest draw gives 1,999,999,000, which still fits a 32-bit integer and leaves about 147
    // million ids above it.
    std::uniform_int_distribution<std::int32_t> draw(0, 1'999'999);
    return draw(device) * 1000;
}

// Endpoints on which a body equal to the previous one keeps its "Rid" in GetRequestId.
bool RepeatsRatingBody(const std::string& endpoint) {
    return endpoint == "keysAndCrowns/update" || endpoint == "keysAndCrowns/start" ||
           endpoint == "keysAndCrowns/finish";
}

// The comparison is exact, so it needs the bare media type: "application/json; charset=utf-8"
// would not match.
bool IsJsonMediaType(const std::string& mediaType) {
    return mediaType == "application/json" || mediaType == "text/json";
}

// Used for every failure that Validate raises, so each one can be matched to its request by "Rid".
// A missing content type is noted as the text "null".
std::exception_ptr WithAnswerData(std::exception_ptr failure, const platform::http::HttpResponse& response,
                                  const std::string& rid) {
    failure = ExceptionExtensions::AddData(std::move(failure), "Status", std::to_string(response.StatusCode));
    failure = ExceptionExtensions::AddData(std::move(failure), "ContentType",
                                           response.ContentType.value_or("null"));
    return ExceptionExtensions::AddData(std::move(failure), "Rid", rid);
}

}  // namespace

TobrinsServer::TobrinsServer(ClientController& client, const common::IInternetReachability& connection,
                             TobrinsServerSettings settings)
    : client_(&client),
      connection_(&connection),
      settings_(std::move(settings)),
      requestId_(RandomRequestIdStart()) {}

TobrinsServer::~TobrinsServer() {
    // Requests still in flight end here, not later in a client that is gone.
    Dispose();
}

// The flag is set before the cancellation, so a request that resumes because of it already finds
// disposed_ true in Exchange. A second call, such as the destructor's after an explicit one, does
// no more than repeat both steps.
void TobrinsServer::Dispose() {
    disposed_ = true;
    cancellation_.Cancel();
}

json::JsonSettings TobrinsServer::RequestSettings() {
    json::JsonSettings settings;
    settings.omitNulls = true;
    return settings;
}

json::Value TobrinsServer::MakeEnvelope(json::Value request, const std::optional<std::string>& token) {
    json::Value envelope = json::Value::MakeObject();
    envelope.Append("p", std::move(request));
    // Without a token the key "at" is left out altogether rather than sent as null.
    if (token) {
        envelope.Append("at", *token);
    }
    return envelope;
}

// Returns the refusal instead of throwing it; null means the request may go out. The connection is
// tested first, so a disposed server without internet reports the missing connection, not a
// cancellation.
std::exception_ptr TobrinsServer::RefusalBeforeSend() const {
    if (!IsConfigured() || connection_ == nullptr || !connection_->IsInternetReachable()) {
        return std::make_exception_ptr(NoInternetException());
    }
    if (disposed_) {
        return std::make_exception_ptr(OperationCanceledException(CanceledMessage));
    }
    return nullptr;
}

// Gives a new id unless a rating endpoint repeats the body of the request just before it. With the
// counter at 5000, body A to "keysAndCrowns/start" gets 5001 and A again 5001; body B gets 5002,
// and A after that 5003, since only the last hash is remembered.
std::string TobrinsServer::GetRequestId(const std::string& endpoint, const std::string& requestJson) {
    const std::int32_t hash = platform::codec::StringHash32(requestJson);
    if (!(RepeatsRatingBody(endpoint) && hash == previousRequestHash_)) {
        ++requestId_;
    }
    previousRequestHash_ = hash;
    return std::to_string(requestId_);
}

std::string TobrinsServer::LoggedRequest(const json::Value& envelope) {
    // Redact works in place, so it is given a copy; the caller's envelope must stay as it is for
    // sending.
    json::Value copy = envelope;
    ServerLogRedaction::Redact(copy);
    return ServerLogRedaction::Bounded(json::Dump(copy, json::Formatting::Indented));
}

std::exception_ptr TobrinsServer::WithRequestData(std::exception_ptr failure, const std::string& endpoint,
                                                  const std::string& loggedRequest, std::int64_t sid) const {
    // A cancellation passes on untouched, so callers still meet it as a cancellation.
    if (FindException<OperationCanceledException>(failure) != nullptr) {
        return failure;
    }
    failure = ExceptionExtensions::AddData(std::move(failure), "ServerUri", settings_.ServerUri);
    failure = ExceptionExtensions::AddData(std::move(failure), "Endpoint", endpoint);
    failure = ExceptionExtensions::AddData(std::move(failure), "Request", loggedRequest);
    return ExceptionExtensions::AddData(std::move(failure), "Sid", std::to_string(sid));
}

// The references are still read after the await, so the caller must keep the endpoint and the
// logged request alive until the task ends.
platform::task::Task<TobrinsServer::Answer> TobrinsServer::Exchange(const json::Value& envelope,
                                                                    const std::string& endpoint,
                                                                    std::int64_t sid,
                                                                    const std::string& loggedRequest) {
    const std::string body = json::Dump(envelope);
    Answer answer;
    // The id is worked out from the very text that is sent, so a repeated body is recognised by
    // its final JSON.
    answer.Rid = GetRequestId(endpoint, body);
    platform::http::HttpRequest request =
        platform::http::HttpRequest::PostJson(settings_.ServerUri + endpoint, body);
    request.AddHeader("Accept", "application/json")
        .AddHeader("Rid", answer.Rid)
        .AddHeader("Sid", std::to_string(sid))
        .AddHeader("CV", settings_.ClientVersion);
    // Collected before the request is moved into SendRequest. The loop starts at 1, so the first
    // header stays out of the log text, and the comma comes in from index 2.
    std::string headers;
    for (std::size_t i = 1; i < request.Headers.size(); ++i) {
        headers +=
            fmt::format("{}{}: {}", i > 1 ? ", " : "", request.Headers[i].first, request.Headers[i].second);
    }

    // Carries a cancellation out of the catch block, so that it ends with the same exception and
    // message as an answer that arrives after Dispose. Other exceptions from the client pass
    // straight through.
    bool canceled = false;
    try {
        answer.Response = co_await client_->SendRequest(std::move(request), cancellation_.Token());
    } catch (const OperationCanceledException&) {
        canceled = true;
    }
    if (canceled || disposed_) {
        throw OperationCanceledException(CanceledMessage);
    }

    Logger::Log("Endpoint: {}\n\nServer Response:\n{}\n\nClient Request:\n{}\n\nServer: {}\n\nHeaders: {}\n",
                endpoint, ServerLogRedaction::RedactText(answer.Response.Body), loggedRequest,
                settings_.ServerUri, headers);
    co_return answer;
}

// Returns only for status 200 with a JSON object as its body; every other answer leaves as an
// exception.
json::Value TobrinsServer::Validate(const Answer& answer) {
    const platform::http::HttpResponse& response = answer.Response;
    const bool isJson = IsJsonMediaType(response.MediaType());
    json::Value document;
    bool readable = false;
    if (isJson) {
        try {
            document = json::Parse(response.Body);
            readable = true;
        } catch (const std::exception& error) {
            // Broken JSON is a failure of its own only with status 200. With another status the
            // status decides, and the document just counts as unreadable.
            if (response.StatusCode == 200) {
                ThrowUnreadable(answer, fmt::format("The answer is not readable JSON: {}", error.what()));
            }
        }
    }
    if (response.StatusCode == 200) {
        // Also catches a 200 with a media type other than JSON, whose body was never parsed.
        if (!readable || document.IsNull()) {
            ThrowUnreadable(answer, "Server response object is null");
        }
        if (!document.IsObject()) {
            ThrowUnreadable(answer, "The answer is not a JSON object");
        }
        return document;
    }

    std::exception_ptr failure;
    if (response.StatusCode == 400) {
        // Stays empty when the body holds no usable error record. The failure is an
        // InternalServerErrorException even then, so ApplyFailureToContext still takes it for a
        // server refusal.
        std::optional<Error> error;
        if (readable && document.IsObject()) {
            try {
                if (std::optional<TobrinsServerResponse> refusal =
                        json::FromDom<TobrinsServerResponse>(document)) {
                    error = std::move(refusal->Error);
                }
            } catch (const std::exception&) {
                // An error record of another shape says nothing we can use: the failure stays untyped.
            }
        }
        failure = std::make_exception_ptr(InternalServerErrorException(std::move(error)));
    } else {
        // Only a 400 is searched for an error record; a 500 with one in its body still ends here,
        // with the body attached below as text.
        failure = std::make_exception_ptr(HttpStatusException(response.StatusCode));
    }
    failure = WithAnswerData(std::move(failure), response, answer.Rid);
    failure = ExceptionExtensions::AddData(std::move(failure), "Response",
                                           ServerLogRedaction::RedactText(response.Body));
    std::rethrow_exception(failure);
}

// Never returns, so Validate can go on after each call as if its check had passed.
void TobrinsServer::ThrowUnreadable(const Answer& answer, const std::string& why) {
    std::rethrow_exception(WithAnswerData(std::make_exception_ptr(MalformedResponseException(why)),
                                          answer.Response, answer.Rid));
}

}  // namespace tobrins::server
