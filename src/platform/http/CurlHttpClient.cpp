/*
 * Sends HTTP requests without blocking, by driving a curl multi handle from the main loop. Send
 * sets up one easy handle per request, puts its CurlTransfer in the running map and returns a
 * task; a posted Poll then lets curl advance, takes finished transfers out of the map and
 * completes their tasks. Polling repeats while transfers run and stops when none are left. The map
 * and the poll flag have no lock, so sending, canceling and polling have to stay on one thread.
 * Posted polls and cancel callbacks hold weak references and do nothing once the client's state is
 * gone.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/http/HttpAnswerTooLargeException.h"
#include "platform/http/HttpRequestException.h"
#include "platform/log/Logger.h"
#include "platform/task/CancellationRegistration.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::platform::http {
namespace {

// call_once makes clients constructed at the same time wait for the one global setup, which has to
// precede any other use of curl.
void InitializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One request under way: what curl writes into and whom to tell when it ends.
struct CurlTransfer {
    // Owned here, like the header list. Curl keeps the address of this struct and of its error
    // buffer, so the struct must not move while the handle exists, hence the deleted copies.
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string responseBody;
    std::size_t maxBodyBytes = 0;
    // Why AppendBody stopped the transfer; empty while it has not.
    std::string bodyRefusal;
    // Kept apart from the text because Complete answers an oversized body with its own exception
    // type.
    bool bodyTooLarge = false;
    std::array<char, CURL_ERROR_SIZE> error{};
    task::TaskCompletionSource<HttpResponse> completion;
    task::CancellationRegistration cancellation;

    CurlTransfer() = default;
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer() {
        // The callback knows its transfer just by the easy handle's address. Left registered, it
        // could later cancel another request whose handle was given the same address.
        cancellation.Dispose();
        curl_slist_free_all(headers);
        // Runs before the members are destroyed, so the error buffer outlives the handle that
        // points to it.
        curl_easy_cleanup(easy);
    }
};

// Curl's write callback. Nothing may leave it by an exception (curl is C, and its state would be left
// half-updated); refusing the bytes (a count other than the one given) stops the transfer instead.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto& transfer = *static_cast<CurlTransfer*>(target);
    const std::size_t bytes = size * count;
    // Compares with the room left, which cannot overflow the way a sum could; the min keeps the
    // subtraction from going below zero. With a limit of 100 and 90 bytes held, 10 more are taken
    // and 11 are refused.
    if (bytes > transfer.maxBodyBytes - std::min(transfer.maxBodyBytes, transfer.responseBody.size())) {
        transfer.bodyTooLarge = true;
        transfer.bodyRefusal =
            fmt::format("The answer is larger than the {} bytes taken", transfer.maxBodyBytes);
        return 0;
    }
    try {
        transfer.responseBody.append(data, bytes);
    } catch (const std::exception& error) {
        // Running out of memory lands here; the reason is kept for Complete, since curl itself
        // would report just a failed write.
        transfer.bodyRefusal = fmt::format("The answer could not be kept: {}", error.what());
        return 0;
    }
    return bytes;
}

}  // namespace

// The state that outlives single calls: it is held by shared_ptr so that a Poll in progress can
// keep it alive even if a continuation destroys the client.
struct CurlHttpClient::Transfers : std::enable_shared_from_this<Transfers> {
    CURLM* multi = nullptr;
    std::int64_t timeoutMilliseconds = 0;
    std::size_t maxBodyBytes = 0;
    std::map<CURL*, std::unique_ptr<CurlTransfer>> running;
    bool pollPosted = false;

    Transfers() = default;
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;
    ~Transfers() {
        for (auto& [easy, transfer] : running) {
            // The easy handles leave the multi handle before either is cleaned up, as curl
            // requires.
            curl_multi_remove_handle(multi, easy);
        }
        // Taken out first: a continuation of a canceled request may start another on a client
        // that is going away.
        auto ending = std::move(running);
        for (auto& [easy, transfer] : ending) {
            transfer->completion.TrySetCanceled();
        }
        // Destroys the transfers, and with them their easy handles, while the multi handle still
        // exists.
        ending.clear();
        curl_multi_cleanup(multi);
    }

    // Whoever takes a transfer out becomes its owner and the one to complete it. A later call for
    // the same handle gets null, so a cancellation arriving after the end finds nothing to do.
    std::unique_ptr<CurlTransfer> Take(CURL* easy) {
        const auto found = running.find(easy);
        if (found == running.end()) {
            return nullptr;
        }
        std::unique_ptr<CurlTransfer> transfer = std::move(found->second);
        running.erase(found);
        curl_multi_remove_handle(multi, easy);
        return transfer;
    }

    void Cancel(CURL* easy) {
        if (std::unique_ptr<CurlTransfer> transfer = Take(easy)) {
            // The transfer is out of the map before its continuation can run, and is destroyed
            // when this block ends.
            transfer->completion.TrySetCanceled();
        }
    }

    void PostPoll() {
        // At most one poll is pending, however many requests are sent in the meantime, and an idle
        // client posts none.
        if (pollPosted || running.empty()) {
            return;
        }
        pollPosted = true;
        task::MainLoopScheduler::Current().Post([weak = weak_from_this()] {
            if (const std::shared_ptr<Transfers> self = weak.lock()) {
                self->Poll();
            }
        });
    }

    void Poll() {
        // Cleared first, so that a Send made by a continuation below can post the next poll; the
        // guard then finds it posted and adds no second one.
        pollPosted = false;
        // Whatever fails below, the transfers still running advance on the next frame.
        struct PollAgain {
            Transfers& transfers;
            // Runs as Poll returns or throws. The finished list is declared later and so destroyed
            // earlier, which means PostPoll sees the map as the continuations left it.
            ~PollAgain() { transfers.PostPoll(); }
        } pollAgain{*this};
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);

        std::vector<std::pair<std::unique_ptr<CurlTransfer>, CURLcode>> finished;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                if (std::unique_ptr<CurlTransfer> transfer = Take(message->easy_handle)) {
                    finished.emplace_back(std::move(transfer), message->data.result);
                }
            }
        }
        // Completed only now: a continuation may start or cancel requests of this client.
        for (auto& [transfer, result] : finished) {
            // Caught per transfer, so one failing answer does not keep the others in the list from
            // being completed.
            try {
                Complete(*transfer, result);
            } catch (...) {
                log::Logger::Error("HTTP> An answer could not be handed on: {}",
                                   log::DescribeException(std::current_exception()));
                transfer->completion.TrySetException(std::current_exception());
            }
        }
    }

    static void Complete(CurlTransfer& transfer, CURLcode result) {
        // Tested before the general result, because a refusal by AppendBody reaches curl as a mere
        // write error. The text is empty when curl itself refused an announced length, so it is
        // made up here.
        if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            transfer.completion.TrySetException(std::make_exception_ptr(HttpAnswerTooLargeException(
                transfer.bodyRefusal.empty()
                    ? fmt::format("The answer is larger than the {} bytes taken", transfer.maxBodyBytes)
                    : transfer.bodyRefusal)));
            return;
        }
        if (!transfer.bodyRefusal.empty()) {
            transfer.completion.TrySetException(
                std::make_exception_ptr(HttpRequestException(transfer.bodyRefusal)));
            return;
        }
        if (result != CURLE_OK) {
            // The error buffer holds curl's more detailed message, but may stay empty; the generic
            // text for the code then stands in.
            std::string detail = transfer.error[0] != '\0' ? std::string(transfer.error.data())
                                                           : std::string(curl_easy_strerror(result));
            if (result == CURLE_OPERATION_TIMEDOUT) {
                transfer.completion.TrySetException(std::make_exception_ptr(HttpTimeoutException(detail)));
            } else {
                transfer.completion.TrySetException(std::make_exception_ptr(HttpRequestException(detail)));
            }
            return;
        }
        // Getting here means the exchange worked, not that the server agreed: a 404 is a normal
        // result with StatusCode 404.
        HttpResponse response;
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.StatusCode = static_cast<int>(status);
        char* contentType = nullptr;
        curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_TYPE, &contentType);
        // The string belongs to the easy handle and ends with it, so it is copied; a response
        // without the header gives null and leaves ContentType unset.
        if (contentType != nullptr) {
            response.ContentType = std::string(contentType);
        }
        response.Body = std::move(transfer.responseBody);
        transfer.completion.TrySetResult(std::move(response));
    }
};

CurlHttpClient::CurlHttpClient(std::int64_t timeoutMilliseconds, std::size_t maxBodyBytes)
    : transfers_(std::make_shared<Transfers>()) {
    InitializeCurlOnce();
    transfers_->multi = curl_multi_init();
    transfers_->timeoutMilliseconds = timeoutMilliseconds;
    transfers_->maxBodyBytes = maxBodyBytes;
}

// Drops the client's strong reference. Unless a Poll is holding the state just then, requests
// still running are canceled here.
CurlHttpClient::~CurlHttpClient() = default;

std::size_t CurlHttpClient::RequestsInFlight() const {
    // A finished or canceled request is out of the map before its task completes, so a
    // continuation no longer finds its own request counted.
    return transfers_->running.size();
}

task::Task<HttpResponse> CurlHttpClient::Send(HttpRequest request, task::CancellationToken token) {
    if (token.IsCancellationRequested()) {
        return task::Task<HttpResponse>::FromCanceled();
    }
    auto transfer = std::make_unique<CurlTransfer>();
    transfer->easy = curl_easy_init();
    // Also covers a multi handle that could not be created: the constructor does not report that,
    // so it shows up here as a failed task.
    if (transfer->easy == nullptr || transfers_->multi == nullptr) {
        return task::Task<HttpResponse>::FromException(
            std::make_exception_ptr(HttpRequestException("The HTTP client could not be set up")));
    }
    CURL* easy = transfer->easy;
    // Curl copies the string, so request may end with this call.
    curl_easy_setopt(easy, CURLOPT_URL, request.Uri.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error.data());
    // A request may take less than the client's limit (a document of known size), never more.
    transfer->maxBodyBytes = transfers_->maxBodyBytes;
    if (request.MaxResponseBytes > 0 && request.MaxResponseBytes < transfer->maxBodyBytes) {
        transfer->maxBodyBytes = static_cast<std::size_t>(request.MaxResponseBytes);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // An answer that announces a longer body is refused before any of it comes.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBodyBytes));
    // Zero or a negative value in the request means the client's own timeout.
    const std::int64_t timeout =
        request.TimeoutMilliseconds > 0 ? request.TimeoutMilliseconds : transfers_->timeoutMilliseconds;
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout));
    if (request.Method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size has to be set before the body: COPYPOSTFIELDS copies that many bytes at once,
        // and without it would stop at the first zero byte. The copy is needed because the
        // transfer goes on after request is gone.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
        // A server that does not answer "100 Continue" would otherwise hold a larger body back.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [name, value] : request.Headers) {
        // "Name;" is how curl sends a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    // Curl keeps the pointer and does not copy the list, so the list stays with the transfer until
    // its destructor.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    // Taken while the transfer is still at hand; the map owns it from the emplace on.
    task::Task<HttpResponse> answer = transfer->completion.Task();
    if (curl_multi_add_handle(transfers_->multi, easy) != CURLM_OK) {
        return task::Task<HttpResponse>::FromException(
            std::make_exception_ptr(HttpRequestException("The HTTP request could not be started")));
    }
    // Moving the unique_ptr into the map leaves the object where it is, so this reference, and the
    // address curl was given, stay valid.
    CurlTransfer& started = *transfer;
    transfers_->running.emplace(easy, std::move(transfer));
    if (token.CanBeCanceled()) {
        // Registered after the transfer is in the map, where Cancel looks for it. The callback
        // keeps no strong reference, so a long-lived token does not hold the client's state alive.
        started.cancellation = token.Register([weak = std::weak_ptr<Transfers>(transfers_), easy] {
            if (const std::shared_ptr<Transfers> transfers = weak.lock()) {
                transfers->Cancel(easy);
            }
        });
    }
    // Starts the polling if it was idle; the request makes its first progress in that poll and not
    // in this call.
    transfers_->PostPoll();
    return answer;
}

}  // namespace tobrins::platform::http
