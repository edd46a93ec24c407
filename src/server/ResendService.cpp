#include "server/ResendService.h"

#include "server/ConnectionChecker.h"
#include "server/DeepLinkService.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/ServerProfileManager.h"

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

void ResendService::Initialize() {
    const auto onTrue = [this](bool value) {
        if (value) {
            Resend();
        }
    };
    subscriptions_.Add(connectionChecker_.ConnectionStatusChanged().Subscribe(onTrue));
    subscriptions_.Add(authorization_.AuthorizationStateProperty().Subscribe(onTrue));
}

void ResendService::AfterFirstLoad() {
    if (afterFirstLoadDone_) {
        return;
    }
    afterFirstLoadDone_ = true;
    Resend();
}

void ResendService::Dispose() {
    subscriptions_.Dispose();
}

void ResendService::Resend() {
    // Both resends speak for the signed-in account. Signed out, the profile's mark would be cleared
    // without a send and the code would be refused; the sign-in that follows runs them.
    if (!authorization_.AuthorizationState()) {
        return;
    }
    // A failure ends this run and is logged by the task; the next trigger starts a new one.
    RunResend().Forget();
}

platform::task::Task<> ResendService::RunResend() {
    co_await deepLinkService_.ResendIfRequired();
    serverProfileManager_.ResendIfRequired();
}

}  // namespace tobrins::server
