#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "server/AccountAnalytics.h"
#include "server/DeepLinkUrl.h"
#include "userdata/AuthorizationData.h"
#include "userdata/DeepLinkUserData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::platform::task {
template <typename T>
class TaskCompletionSource;
}  // namespace tobrins::platform::task

namespace tobrins::server {

class IAuthorizationStateProvider;
class ServerContext;
class TobrinsServer;
class TransactionSender;

// A traffic-source code taken from a link.
struct DeepLinkData {
    std::string DeepLinkUniqueCode;

    friend bool operator==(const DeepLinkData&, const DeepLinkData&) = default;
};

// The host names links are told apart by; a link matches a host only as that host or one of its
// subdomains. An empty name matches nothing.
struct DeepLinkHosts {
    // The game's own web domain: the links that carry a traffic-source code.
    std::string WebDomain;
    // The test host of the social network's install links.
    std::string FacebookTestHost;
};

// Where links come from; each stream is optional (an empty one delivers nothing).
struct DeepLinkSources {
    // The link the application was opened with, if any.
    std::optional<std::string> OpeningUrl;
    // Links activated while the game runs (the platform's event).
    platform::reactive::Observable<std::string> LinkActivated;
    // The social SDK bridge: its install link, the links it detects and its debug links.
    std::optional<std::string> FacebookDeepLink;
    platform::reactive::Observable<std::string> FacebookUrls;
    platform::reactive::Observable<std::string> FacebookDebugUrls;
};

// What the records the service reads and writes are.
struct DeepLinkRecords {
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics;
    userdata::IUserDataProxy<userdata::AuthorizationData>& Authorization;
};

// Takes the links the game is opened with and decides what they mean. A link on the game's web
// domain carries the code of where the player came from: the first one of a player is bound to
// the server account ("externalBind/saveCode"), at once when signed in, else later through
// ResendIfRequired. A link on the social network's test host is an install from its ads. Every
// handled link is published on HandleDeepLinkStream2 and reported to analytics.
//
// Links that come before Initialize wait (the last one wins); from Initialize on, web-domain codes
// are taken and every new link is handled at once. Two sends of one code never run at once: a
// second one waits for the first and shares its answer.
//
// Main thread only; never throws to its callers.
class DeepLinkService {
public:
    DeepLinkService(DeepLinkRecords records, TransactionSender& transactionSender, TobrinsServer& server,
                    ServerContext& context, const IAuthorizationStateProvider& authorization,
                    AccountAnalytics analytics, DeepLinkHosts hosts, DeepLinkSources sources);
    ~DeepLinkService();
    DeepLinkService(const DeepLinkService&) = delete;
    DeepLinkService& operator=(const DeepLinkService&) = delete;

    // Every link that reaches the handling, as it came.
    platform::reactive::Observable<std::string> HandleDeepLinkStream2() const { return handleDeepLink_; }
    // Each code the server has bound to the player.
    platform::reactive::Observable<std::string> CodeFromTavixStream() const { return codeFromTavix_; }
    // The links from the social network's test host.
    platform::reactive::Observable<std::string> InstallFromFbAdsStream() const { return installFromFbAds_; }

    // Handles the waiting link, or without one the social SDK's install link, and from then on
    // handles links as they come; completes at once.
    platform::task::Task<> Initialize();
    // Allows web-domain codes from now on and handles the waiting link.
    void TryProcessOverflowFromTavix();
    // Sends the stored code again when it is still marked unsent.
    platform::task::Task<> ResendIfRequired();
    // Binds the code at the server; true when the server took it.
    platform::task::Task<bool> SendSaveDeepLinkCodeTransaction(DeepLinkData data);

    // A link from any source.
    void DeepLinkReceived(const std::string& url);
    void TryHandleDeepLink(const std::string& url);

    // Whether the player's first traffic-source code has been taken (the statistics record).
    bool IsUserFromDeepLink() const;

    const std::string& PendingUrl() const { return pendingUrl_; }
    const std::string& HandledUrl() const { return handledUrl_; }

    void Dispose();

private:
    void HandleUrlFromFb(const std::string& url);
    void HandleUrlFromTavix(const std::string& url, const DeepLinkUrl& parsed);
    platform::task::Task<bool> RunSend(std::string code);
    void SetDeepLinkUserData(userdata::DeepLinkSendState state, const std::string& code);
    void OnTavixCodeSaved(const std::string& code);

    DeepLinkRecords records_;
    TransactionSender& transactionSender_;
    TobrinsServer& server_;
    ServerContext& context_;
    const IAuthorizationStateProvider& authorization_;
    AccountAnalytics analytics_;
    DeepLinkHosts hosts_;
    std::optional<std::string> facebookDeepLink_;

    std::string pendingUrl_;
    std::string handledUrl_;
    bool isTavixAllowed_ = false;
    bool isInitialized_ = false;
    // The sends running, by code: a second send of a code shares the first one's answer.
    std::map<std::string, std::shared_ptr<platform::task::TaskCompletionSource<bool>>> sendsInFlight_;

    platform::reactive::Subject<std::string> handleDeepLink_;
    platform::reactive::Subject<std::string> codeFromTavix_;
    platform::reactive::Subject<std::string> installFromFbAds_;
    platform::reactive::CompositeDisposable subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tobrins::server
