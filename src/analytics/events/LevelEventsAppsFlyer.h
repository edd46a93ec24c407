#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/Subscriber.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::server {
class ServerContext;
class TobrinsServer;
class TransactionSender;
}  // namespace tobrins::server

namespace tobrins::analytics::events {

// What the server copy of the level milestones reads of the global services.
struct LevelEventsAppsFlyerSources {
    // A successful save of the player's profile on the game server.
    platform::reactive::Observable<platform::reactive::Unit> ProfileSaved;
    // Whether the attribution back end is loaded; without it nothing is ever sent.
    std::function<bool()> IsAppsFlyerLoaded;
    // The player's id at the attribution back end.
    std::function<std::string()> AppsFlyerId;
};

// The attribution copies of the level milestones, sent through the game server as
// "server_level_{0}". A level handed in waits for the next successful profile save, then goes in
// order, one at a time; a refused one is sent again after 2, 4, 8 ... 256 seconds. Every level
// stays in the statistics record until the server accepts it, so those of an earlier run are sent
// after the first profile save of this one.
class LevelEventsAppsFlyer final : public common::Subscriber {
public:
    LevelEventsAppsFlyer(server::ServerContext& context, server::TobrinsServer& server,
                         server::TransactionSender& sender,
                         userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                         LevelEventsAppsFlyerSources sources);
    ~LevelEventsAppsFlyer() override;

    // level: the 1-based milestone level.
    void SendLevelEvent(std::int32_t level);

    // Levels handed in and not yet accepted, oldest first.
    std::vector<std::int32_t> PendingLevels() const;
    // True while a level's transaction is on its way.
    bool IsSending() const { return sending_; }

    static constexpr std::int32_t MaxBackOffExponent = 8;
    // The wait after the given number of failures in a row: 2^min(failures, 8) seconds.
    static double BackOffSeconds(std::int32_t failures);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    void Unsubscribe() override;

private:
    void OnProfileSaved();
    platform::task::Task<> SendLoop(platform::task::CancellationToken token);
    platform::task::Task<bool> Send(std::int32_t level);
    void Accepted(std::int32_t level);

    server::ServerContext& context_;
    server::TobrinsServer& server_;
    server::TransactionSender& sender_;
    userdata::IUserDataProxy<userdata::StatisticsData>& statistics_;
    LevelEventsAppsFlyerSources sources_;
    platform::task::CancellationTokenSource cancellation_;
    std::deque<std::int32_t> waitingQueue_;
    std::deque<std::int32_t> levelQueue_;
    std::int32_t retryCount_ = 0;
    bool sending_ = false;
};

}  // namespace tobrins::analytics::events
