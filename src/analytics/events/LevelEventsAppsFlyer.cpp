/*
 * Queues level numbers and sends them one after another as transactions through the game server,
 * backed by a list in the statistics record. SendLevelEvent writes a level to that list and to the
 * waiting queue; a profile save moves the waiting levels to the send queue, which the SendLoop
 * coroutine works through. A level leaves the saved list only when its transaction succeeds, so
 * Subscribe can rebuild the queues from the list. Unsubscribe cancels the loop through its token.
 */
#include "analytics/events/LevelEventsAppsFlyer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "server/AppsFlyerEventTransaction.h"
#include "server/TransactionSender.h"

namespace tobrins::analytics::events {

LevelEventsAppsFlyer::LevelEventsAppsFlyer(server::ServerContext& context, server::TobrinsServer& server,
                                           server::TransactionSender& sender,
                                           userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                                           LevelEventsAppsFlyerSources sources)
    : context_(context),
      server_(server),
      sender_(sender),
      statistics_(statistics),
      sources_(std::move(sources)) {}

// The loop checks the token after each send and leaves without touching members once it is
// cancelled.
LevelEventsAppsFlyer::~LevelEventsAppsFlyer() {
    cancellation_.Cancel();
}

// One failure gives 2 seconds, three give 8, and eight or more stay at 256. A negative count is
// treated as 0, which gives 1 second.
double LevelEventsAppsFlyer::BackOffSeconds(std::int32_t failures) {
    return std::pow(2.0, std::min(std::max(failures, 0), MaxBackOffExponent));
}

// The level is recorded even when Subscribe stopped early, so it stays in the list until a run
// where the back end is loaded.
void LevelEventsAppsFlyer::SendLevelEvent(std::int32_t level) {
    statistics_.ReadWrite().PendingServerLevels.push_back(level);
    statistics_.RequestSave();
    waitingQueue_.push_back(level);
}

std::vector<std::int32_t> LevelEventsAppsFlyer::PendingLevels() const {
    return statistics_.ReadOnly().PendingServerLevels;
}

void LevelEventsAppsFlyer::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    const bool loaded = sources_.IsAppsFlyerLoaded && sources_.IsAppsFlyerLoaded();
    if (!loaded) {
        return;
    }
    // What an earlier run handed in and the server never accepted goes after this run's first
    // profile save, before anything handed in later.
    const std::vector<std::int32_t>& pending = statistics_.ReadOnly().PendingServerLevels;
    // Assigning replaces the queue, so a level handed in before this call, already in the saved
    // list, is not queued twice.
    waitingQueue_.assign(pending.begin(), pending.end());
    levelQueue_.clear();
    retryCount_ = 0;
    disposable.Add(sources_.ProfileSaved.Subscribe([this](platform::reactive::Unit) { OnProfileSaved(); }));
    // A cancelled source stays cancelled, so subscribing again after Unsubscribe needs a new one
    // or the loop would end at once.
    if (cancellation_.IsCancellationRequested() || cancellation_.IsDisposed()) {
        cancellation_ = platform::task::CancellationTokenSource();
    }
    SendLoop(cancellation_.Token()).Forget();
}

void LevelEventsAppsFlyer::Unsubscribe() {
    if (!cancellation_.IsDisposed()) {
        cancellation_.Cancel();
        cancellation_.Dispose();
    }
}

void LevelEventsAppsFlyer::OnProfileSaved() {
    while (!waitingQueue_.empty()) {
        levelQueue_.push_back(waitingQueue_.front());
        waitingQueue_.pop_front();
    }
}

platform::task::Task<> LevelEventsAppsFlyer::SendLoop(platform::task::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            if (!levelQueue_.empty()) {
                // The level stays at the front while it is being sent. A profile save meanwhile
                // only appends, so the later pop removes this same level.
                const std::int32_t level = levelQueue_.front();
                sending_ = true;
                const bool accepted = co_await Send(level);
                if (token.IsCancellationRequested()) {
                    // The group may be gone by now: touch nothing of it.
                    co_return;
                }
                sending_ = false;
                if (accepted) {
                    retryCount_ = 0;
                    levelQueue_.pop_front();
                    Accepted(level);
                } else {
                    ++retryCount_;
                }
            }
            // The count is 0 after a success or while nothing has failed, so the loop looks again
            // on the next frame.
            if (retryCount_ == 0) {
                co_await platform::task::NextFrame(token);
            } else {
                co_await platform::task::Delay(BackOffSeconds(retryCount_), token);
            }
        }
    } catch (const platform::task::OperationCanceledException&) {
    }
}

platform::task::Task<bool> LevelEventsAppsFlyer::Send(std::int32_t level) {
    std::string appsFlyerId;
    try {
        appsFlyerId = sources_.AppsFlyerId ? sources_.AppsFlyerId() : std::string();
    } catch (const std::exception& error) {
        platform::log::Logger::Error("LevelEventsAppsFlyer> No attribution id for level {}: {}", level,
                                     error.what());
        // A failed id lookup counts as a refusal: the level keeps its place and the back-off
        // grows.
        co_return false;
    }
    server::AppsFlyerEventTransaction transaction(std::move(appsFlyerId), server_, context_,
                                                  fmt::format("server_level_{0}", level));
    const auto result = co_await sender_.ExecuteTransaction(transaction);
    co_return result.Success;
}

void LevelEventsAppsFlyer::Accepted(std::int32_t level) {
    std::vector<std::int32_t>& pending = statistics_.ReadWrite().PendingServerLevels;
    // Erases one entry only, so a level handed in twice keeps its second entry until that send
    // succeeds too.
    const auto found = std::find(pending.begin(), pending.end(), level);
    if (found != pending.end()) {
        pending.erase(found);
    }
    statistics_.RequestSave();
}

}  // namespace tobrins::analytics::events
