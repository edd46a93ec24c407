#pragma once

#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/Task.h"

namespace tobrins::server {

class ConnectionChecker;
class DeepLinkService;
class IAuthorizationStateProvider;
class ServerProfileManager;

// Sends again what did not reach the game server: a traffic-source code not yet bound and a
// profile save that found no connection. It runs when the connection returns, when the player
// becomes signed in, and once after the first load of the game scene. What is to be resent is
// marked in the saved records by their owners; the service keeps no state of its own.
//
// The signed-in state is the sign-in service's (the progress manager only passes it on).
class ResendService {
public:
    ResendService(ConnectionChecker& connectionChecker, ServerProfileManager& serverProfileManager,
                  DeepLinkService& deepLinkService, const IAuthorizationStateProvider& authorization);
    ~ResendService();
    ResendService(const ResendService&) = delete;
    ResendService& operator=(const ResendService&) = delete;

    void Initialize();
    // Once per run, when the game scene finished its first initialisation; later calls do nothing.
    void AfterFirstLoad();
    void Dispose();

private:
    void Resend();
    platform::task::Task<> RunResend();

    ConnectionChecker& connectionChecker_;
    ServerProfileManager& serverProfileManager_;
    DeepLinkService& deepLinkService_;
    const IAuthorizationStateProvider& authorization_;
    bool afterFirstLoadDone_ = false;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::server
