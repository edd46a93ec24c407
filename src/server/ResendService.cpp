#include "server/ResendService.h"

namespace tobrins::server {

ResendService::ResendService(ConnectionChecker& connectionChecker, ServerProfileManager& serverProfileManager,
                             DeepLinkService& deepLinkService,
                             const IAuthorizationStateProvider& authorization)
    : connectionChecker_(connectionChecker),
      serverProfileManager_(serverProfileManager),
      deepLinkService_(deepLinkService),
      authorization_(authorization) {}

ResendService::~ResendService() {
    Dispose();
}

void ResendService::Initialize() {}

void ResendService::AfterFirstLoad() {
    afterFirstLoadDone_ = true;
}

void ResendService::Dispose() {
    subscriptions_.Dispose();
}

}  // namespace tobrins::server
