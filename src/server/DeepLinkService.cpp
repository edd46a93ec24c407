/*
 * Turns incoming links into one traffic-source code per player and carries that code to the
 * server. Links from the activation and Facebook streams pass through DeepLinkReceived into
 * pendingUrl_; TryHandleDeepLink sorts them by host, and HandleUrlFromTavix sends the code or
 * stores it as NotSent. SendSaveDeepLinkCodeTransaction merges sends of one code through
 * sendsInFlight_, and RunSend makes the request and writes the outcome to the authorization
 * record. DeepLinkReceived only stores a link until Initialize has run. Sends can outlast the
 * service, so after a wait they check alive_ before touching members.
 */
#include "server/DeepLinkService.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/log/Logger.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/TimeoutException.h"
#include "server/DeepLinkUrl.h"
#include "server/FindException.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/NoInternetException.h"
#include "server/SaveDeepLinkCodeTransaction.h"
#include "server/TransactionSender.h"

namespace tobrins::server {
namespace {

using platform::log::Logger;

// The values of the parameter, joined by commas when it is given more than once.
std::string DeepLinkCodeOf(const DeepLinkUrl& url) {
    std::string code;
    for (const auto& [name, value] : url.Query) {
        // Names are compared with case and empty values are skipped: "id=a&id=&id=b" yields "a,b".
        if (name != "id" || value.empty()) {
            continue;
        }
        if (!code.empty()) {
            code += ',';
        }
        code += value;
    }
    return code;
}

}  // namespace

DeepLinkService::DeepLinkService(DeepLinkRecords records, TransactionSender& transactionSender,
                                 TobrinsServer& server, ServerContext& context,
                                 const IAuthorizationStateProvider& authorization, AccountAnalytics analytics,
                                 DeepLinkHosts hosts, DeepLinkSources sources)
    : records_(records),
      transactionSender_(transactionSender),
      server_(server),
      context_(context),
      authorization_(authorization),
      analytics_(std::move(analytics)),
      hosts_(std::move(hosts)),
      facebookDeepLink_(std::move(sources.FacebookDeepLink)) {
    // The handlers hold a raw this, so the subscriptions must be disposed before the members go.
    // The name is kept as a bare pointer, so receiver must be given string literals.
    const auto receiver = [this](const char* name) {
        return [this, name](const std::string& url) {
            Logger::Log("{}{}", name, url);
            DeepLinkReceived(url);
        };
    };
    subscriptions_.Add(sources.LinkActivated.Subscribe(receiver("<-- DeepLinkActivatedCallback: ")));
    subscriptions_.Add(sources.FacebookUrls.Subscribe(receiver("<-- DynamicLinkReceivedFacebookCallback: ")));
    // Debug links go to analytics only and never become the pending link.
    subscriptions_.Add(sources.FacebookDebugUrls.Subscribe([this](const std::string& url) {
        analytics_.Send("deep_link_debug", {{"source", url}});
    }));
    // The opening link is only stored; handling it is left to Initialize or
    // TryProcessOverflowFromTavix.
    if (sources.OpeningUrl && !sources.OpeningUrl->empty()) {
        pendingUrl_ = *sources.OpeningUrl;
        Logger::Log("<-- AbsoluteURL: {}", pendingUrl_);
    }
}

// Clears the shared flag first, so a send that resumes later returns its answer without touching
// destroyed members.
DeepLinkService::~DeepLinkService() {
    *alive_ = false;
    Dispose();
}

platform::task::Task<> DeepLinkService::Initialize() {
    // From here on the player's sign-in has been tried, so a code can be bound or kept for the
    // resend; links that come later are handled as they come.
    isInitialized_ = true;
    // The install link is used only when no other link waits; with both present, the pending link
    // wins.
    if (pendingUrl_.empty() && facebookDeepLink_ && !facebookDeepLink_->empty()) {
        isTavixAllowed_ = true;
        TryHandleDeepLink(*facebookDeepLink_);
    } else {
        TryProcessOverflowFromTavix();
    }
    return platform::task::Task<>::FromResult();
}

void DeepLinkService::TryProcessOverflowFromTavix() {
    isTavixAllowed_ = true;
    TryHandleDeepLink(pendingUrl_);
}

void DeepLinkService::DeepLinkReceived(const std::string& url) {
    pendingUrl_ = url;
    if (isInitialized_) {
        TryProcessOverflowFromTavix();
    }
}

// Publishes and routes one link. Standard exceptions end here as an analytics report and do not
// reach the stream handlers that call in.
void DeepLinkService::TryHandleDeepLink(const std::string& url) {
    if (url.empty()) {
        return;
    }
    // Only the last link taken by a host handler is remembered: A, A is handled once, while A, B,
    // A is handled three times.
    if (url == handledUrl_) {
        Logger::Log("<-- Url already handled: {}", url);
        return;
    }
    try {
        Logger::Log("<-- Start Handle DeepLink: {}", url);
        analytics_.Send("handle_deep_link", {{"url", url}});
        const std::optional<DeepLinkUrl> parsed = DeepLinkUrl::Parse(url);
        if (!parsed) {
            throw std::invalid_argument("Invalid URI: the link is no absolute address");
        }
        // Published before the host is looked at, so subscribers also get links that are not
        // routed any further.
        handleDeepLink_.OnNext(url);
        if (parsed->IsOnDomain(hosts_.WebDomain)) {
            HandleUrlFromTavix(url, *parsed);
        } else if (parsed->IsOnDomain(hosts_.FacebookTestHost)) {
            HandleUrlFromFb(url);
        }
    } catch (const std::exception& error) {
        analytics_.Report("TryHandleDeepLink Exception", std::string("Message: ") + error.what(),
                          "DeepLinkService::TryHandleDeepLink");
    }
}

void DeepLinkService::HandleUrlFromFb(const std::string& url) {
    handledUrl_ = url;
    installFromFbAds_.OnNext(url);
}

void DeepLinkService::HandleUrlFromTavix(const std::string& url, const DeepLinkUrl& parsed) {
    // Returning before handledUrl_ is set keeps the link eligible for another pass once codes are
    // allowed.
    if (!isTavixAllowed_) {
        return;
    }
    try {
        // Set before the code is read, so a link without a code is not reported again when it
        // repeats directly afterwards.
        handledUrl_ = url;
        const std::string code = DeepLinkCodeOf(parsed);
        Logger::Log("<-- DeepLinkCode: {}", code);
        if (code.empty()) {
            Logger::Log("<-- Can't get code, URL: {}", url);
            analytics_.Report("DeepLink Issue", "Can't get code, url: " + url,
                              "DeepLinkService::HandleUrlFromTavix");
            return;
        }
        // Only the first code of a player counts.
        if (records_.Statistics.ReadOnly().IsUserFromDeepLink) {
            return;
        }
        // Marked before the send, so a further link cannot replace this code while it is in flight
        // or after it failed.
        records_.Statistics.ReadWrite().IsUserFromDeepLink = true;
        records_.Statistics.RequestSave();
        if (authorization_.AuthorizationState()) {
            // The answer is not awaited here because RunSend records the outcome itself.
            SendSaveDeepLinkCodeTransaction(DeepLinkData{code}).Forget();
        } else {
            SetDeepLinkUserData(userdata::DeepLinkSendState::NotSent, code);
        }
    } catch (const std::exception& error) {
        analytics_.Report("HandleUrlFromTavix Exception", std::string("Exception ") + error.what(),
                          "DeepLinkService::HandleUrlFromTavix");
    }
}

platform::task::Task<> DeepLinkService::ResendIfRequired() {
    const userdata::DeepLinkUserData stored = records_.Authorization.ReadOnly().DeepLinkData();
    // Only NotSent goes on; a record in another state ends the call without a request.
    if (stored.State != userdata::DeepLinkSendState::NotSent) {
        co_return;
    }
    // The send is made before it is awaited: a temporary argument inside the await expression is
    // destroyed twice by this compiler's coroutines.
    platform::task::Task<bool> send = SendSaveDeepLinkCodeTransaction(DeepLinkData{stored.Code});
    co_await std::move(send);
}

platform::task::Task<bool> DeepLinkService::SendSaveDeepLinkCodeTransaction(DeepLinkData data) {
    const std::string code = data.DeepLinkUniqueCode;
    // A direct send and a resend of one code may meet: the later one waits for the running one
    // and takes its answer, so the server is asked once and the record is written once.
    if (const auto running = sendsInFlight_.find(code); running != sendsInFlight_.end()) {
        // The local copy keeps the source alive after the first send has removed its map entry.
        const std::shared_ptr<platform::task::TaskCompletionSource<bool>> source = running->second;
        co_return co_await source->Task();
    }
    const auto source = std::make_shared<platform::task::TaskCompletionSource<bool>>();
    sendsInFlight_.emplace(code, source);
    // Copied before the first wait, since alive_ itself is gone once the service is destroyed.
    const std::shared_ptr<bool> alive = alive_;
    bool success = false;
    // An exception must not escape: the source would stay uncompleted and the sends waiting on it
    // would hang. They get false instead.
    try {
        success = co_await RunSend(code);
    } catch (...) {
        success = false;
    }
    // Removed before the result is set, so a caller that wakes up and sends the same code again
    // starts a new request instead of joining the finished one.
    if (*alive) {
        sendsInFlight_.erase(code);
    }
    source->TrySetResult(success);
    co_return success;
}

// Makes the request and records how it ended. The code is taken by value because the coroutine
// needs it after the wait, when the caller's string may be gone.
platform::task::Task<bool> DeepLinkService::RunSend(std::string code) {
    const std::shared_ptr<bool> alive = alive_;
    SaveDeepLinkCodeTransaction transaction(server_, context_, code);
    const TransactionResult<SaveDeepLinkCodeResponse> result =
        co_await transactionSender_.ExecuteTransaction(transaction);
    // With the service gone, only locals may be used, so nothing is recorded or published.
    if (!*alive) {
        co_return result.Success;
    }
    // A success stores Sent and announces the code; a missing connection or a timeout stores
    // NotSent for a later resend. Another failure leaves the record unchanged, so a resent code
    // that is refused stays NotSent.
    if (result.Success) {
        SetDeepLinkUserData(userdata::DeepLinkSendState::Sent, code);
        OnTavixCodeSaved(code);
    } else if (FindException<NoInternetException>(result.Exception) != nullptr ||
               FindException<platform::task::TimedOut>(result.Exception) != nullptr) {
        SetDeepLinkUserData(userdata::DeepLinkSendState::NotSent, code);
    }
    co_return result.Success;
}

void DeepLinkService::SetDeepLinkUserData(userdata::DeepLinkSendState state, const std::string& code) {
    // State and code are written together before the save is requested, so the record does not
    // pair a new state with an old code.
    userdata::DeepLinkUserData& data = records_.Authorization.ReadWrite().DeepLinkData;
    data.State = state;
    data.Code = code;
    records_.Authorization.RequestSave();
}

void DeepLinkService::OnTavixCodeSaved(const std::string& code) {
    analytics_.Send("tavix_traffic", {{"external_id", code}});
    codeFromTavix_.OnNext(code);
}

bool DeepLinkService::IsUserFromDeepLink() const {
    return records_.Statistics.ReadOnly().IsUserFromDeepLink;
}

void DeepLinkService::Dispose() {
    // Stops new links only; sends already running go on and still record their outcome while the
    // service lives.
    subscriptions_.Dispose();
}

}  // namespace tobrins::server
