#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/IInternetReachability.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/DelayType.h"
#include "platform/task/Task.h"
#include "platform/task/Waits.h"

namespace tobrins::platform::http {
class IHttpClient;
}

namespace tobrins::server {

// Whether the game can reach the internet: the result of the latest ping, and its changes.
//
// A ping is an HTTP GET of each address: any answer, of any status, within the time-out counts as
// reachable. Without addresses (no game server configured) nothing is pinged and the device counts
// as offline, as a game without a server has nothing to reach.
class ConnectionChecker : public common::IInternetReachability {
public:
    ConnectionChecker() = default;
    ConnectionChecker(platform::http::IHttpClient& client, std::vector<std::string> pingAddresses)
        : client_(&client), pingAddresses_(std::move(pingAddresses)) {}
    ~ConnectionChecker() override { pings_.Cancel(); }
    ConnectionChecker(const ConnectionChecker&) = delete;
    ConnectionChecker& operator=(const ConnectionChecker&) = delete;

    bool IsInternetReachable() const override { return reachable_; }
    // Whether the periodic pings have been started.
    bool IsInitialized() const { return pingServiceStarted_; }
    platform::reactive::Observable<bool> ConnectionStatusChanged() const { return statusChanged_; }

    // Answers whether the internet answered within the time-out, and keeps that as the current state.
    platform::task::Task<bool> Ping(int timeoutMilliseconds) {
        const bool reachable = co_await SendPing(timeoutMilliseconds);
        SetReachable(reachable);
        co_return reachable;
    }

    // Only the first call counts: takes the given state and from then on pings every period.
    void InitializePingService(int timeoutMilliseconds, int pingPeriodSeconds,
                               bool internetConnectionResult) {
        if (pingServiceStarted_) {
            return;
        }
        pingServiceStarted_ = true;
        SetReachable(internetConnectionResult);
        periodicPings_ = PingPeriodically(timeoutMilliseconds, pingPeriodSeconds, pings_.Token());
    }

    // Stops the periodic pings and a ping under way.
    void Dispose() {
        pings_.Cancel();
        periodicPings_ = {};
    }

protected:
    // True as soon as one address answers; false when none did within the time-out.
    virtual platform::task::Task<bool> SendPing(int timeoutMilliseconds);

private:
    void SetReachable(bool reachable) {
        if (reachable == reachable_) {
            return;
        }
        reachable_ = reachable;
        statusChanged_.OnNext(reachable);
    }

    platform::task::Task<> PingPeriodically(int timeoutMilliseconds, int periodSeconds,
                                            platform::task::CancellationToken token) {
        for (;;) {
            co_await platform::task::Delay(periodSeconds, platform::task::DelayType::Realtime, token);
            co_await Ping(timeoutMilliseconds);
        }
    }

    platform::http::IHttpClient* client_ = nullptr;
    std::vector<std::string> pingAddresses_;
    bool reachable_ = false;
    bool pingServiceStarted_ = false;
    platform::reactive::Subject<bool> statusChanged_;
    platform::task::CancellationTokenSource pings_;
    platform::task::Task<> periodicPings_;
    // The reason of the last failed ping that was logged; empty once a ping got through.
    std::string loggedFailure_;
};

}  // namespace tobrins::server
