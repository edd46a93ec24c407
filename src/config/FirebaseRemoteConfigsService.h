#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/IAsyncInitializable.h"
#include "config/FirebaseInitialArgument.h"
#include "config/IRemoteConfigClient.h"
#include "config/RemoteValue.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace tobrins::common {
class IInternetReachability;
}

namespace tobrins::config {

class AppConfigProvider;

// The remote configuration: sets the client's defaults and settings from the application config,
// fetches and activates values at start-up, on a timer and on every return from the background,
// and hands out single values by key. Each successful activation is announced on
// OnRemoteConfigUpdateStream.
//
// At most one fetch talks to the client at a time, and none starts while the application is in
// the background. A fetch that waits for the network holds no other fetch back: while it waits,
// a fetch that finds the network up goes ahead, and the waiting one then has nothing left to do.
class FirebaseRemoteConfigsService final : public common::IAsyncInitializable<FirebaseInitialArgument>,
                                           public platform::reactive::IDisposable {
public:
    FirebaseRemoteConfigsService(const common::IInternetReachability& connectionChecker,
                                 platform::reactive::Event<bool>& applicationPause,
                                 const AppConfigProvider& appConfigProvider, IRemoteConfigClient& client);
    ~FirebaseRemoteConfigsService() override;
    FirebaseRemoteConfigsService(const FirebaseRemoteConfigsService&) = delete;
    FirebaseRemoteConfigsService& operator=(const FirebaseRemoteConfigsService&) = delete;

    // Null or not sequential: activates what an earlier fetch brought and fetches anew in the
    // background. Sequential: fetches, if online right now, and then activates.
    platform::task::Task<> Initialize(std::shared_ptr<const FirebaseInitialArgument> argument) override;

    // One value after each successful activation.
    platform::reactive::Observable<platform::reactive::Unit> OnRemoteConfigUpdateStream() const {
        return onUpdateSubject_.AsObservable();
    }

    // The client's value; an empty static value when the client fails.
    RemoteValue GetValue(const std::string& key) const;
    // True only for a fetched and activated value; a value that is only a default counts as absent.
    bool TryGetRemoteValue(const std::string& key, RemoteValue& value) const;

    // Fetches if online right now, then activates.
    platform::task::Task<> FetchDataAsyncAndActivate();
    // `noNeedToWait`: fetch only if online right now; otherwise wait for the network first.
    // `onFetchComplete` runs when a fetch ended, whatever its outcome.
    platform::task::Task<> FetchDataAsync(std::function<void()> onFetchComplete, bool noNeedToWait);
    platform::task::Task<> FetchAndActivate(bool noNeedToWait);
    platform::task::Task<> ActivatePreviousAndFetchNew();
    // Activates the fetched values and announces it, unless the last fetch did not succeed.
    platform::task::Task<> ActivateConfigs();
    void CheckOnPause(bool isPaused);

    RemoteConfigSettings GetRemoteConfigsSettings() const;
    std::chrono::minutes GetCacheExpiration() const;

    // Logs every key with its value and source.
    void DebugCachedData() const;

    // Stops the timer and the handler of the pause event.
    void Dispose() override;

    bool FetchInProgress() const { return fetchInProgress_; }

private:
    platform::task::Task<> RunTimer(std::chrono::minutes period, platform::task::CancellationToken token);
    platform::task::Task<> FetchFromClient(std::function<void()> onFetchComplete);
    // Keeps a task that runs on without an owner until it ends or the service goes away.
    void StartBackground(platform::task::Task<> task);

    const common::IInternetReachability& connectionChecker_;
    platform::reactive::Event<bool>& applicationPause_;
    const AppConfigProvider& appConfigProvider_;
    IRemoteConfigClient& client_;
    platform::reactive::Subject<platform::reactive::Unit> onUpdateSubject_;
    platform::task::CancellationTokenSource lifetime_;
    platform::reactive::Event<bool>::Token pauseToken_ = platform::reactive::Event<bool>::kNoToken;
    platform::task::Task<> timer_;
    // Fetches and activations started without an owner; dropped with the service.
    std::vector<platform::task::Task<>> background_;
    bool fetchInProgress_ = false;
    bool waitingForNetwork_ = false;
    std::uint64_t fetchesCompleted_ = 0;
    bool gamePaused_ = false;
    bool disposed_ = false;
};

}  // namespace tobrins::config
