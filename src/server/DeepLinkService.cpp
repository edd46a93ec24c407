#include "server/DeepLinkService.h"

#include "platform/task/TaskCompletionSource.h"

namespace tobrins::server {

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
      facebookDeepLink_(std::move(sources.FacebookDeepLink)),
      pendingUrl_(sources.OpeningUrl.value_or(std::string())) {}

DeepLinkService::~DeepLinkService() {
    Dispose();
}

platform::task::Task<> DeepLinkService::Initialize() {
    return platform::task::Task<>::FromResult();
}

void DeepLinkService::TryProcessOverflowFromTavix() {}

platform::task::Task<> DeepLinkService::ResendIfRequired() {
    return platform::task::Task<>::FromResult();
}

platform::task::Task<bool> DeepLinkService::SendSaveDeepLinkCodeTransaction(DeepLinkData) {
    return platform::task::Task<bool>::FromResult(false);
}

void DeepLinkService::DeepLinkReceived(const std::string& url) {
    pendingUrl_ = url;
}

void DeepLinkService::TryHandleDeepLink(const std::string&) {}

bool DeepLinkService::IsUserFromDeepLink() const {
    return records_.Statistics.ReadOnly().IsUserFromDeepLink;
}

void DeepLinkService::Dispose() {
    subscriptions_.Dispose();
}

}  // namespace tobrins::server
