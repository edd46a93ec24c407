#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"
#include "events/EventPlacementData.h"
#include "events/RatingData.h"
#include "events/RealRatingContext.h"
#include "events/RealRatingReads.h"
#include "events/RemoteCrowns.h"
#include "events/RemoteEventFinish.h"
#include "events/RemoteEventStart.h"
#include "events/RemoteRating.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/task/Task.h"
#include "server/IRatingTransactionSource.h"

namespace tobrins::server {
class TransactionSender;
}

namespace tobrins::events {

// The client of the live event's leaderboard on the game server. It sends nothing itself: the
// transaction sender's rating queue asks it which keys-and-crowns request is due (the event's
// start, the crown count, the finish, the leaderboard), and every answer replaces the server
// context's state, from which the player's place is worked out again.
class RealRatingService final : public server::IRatingTransactionSource,
                                public common::IAsyncInitializable<common::InitialArguments> {
public:
    // `reachabilityChanged` is the connection checker's stream of changes.
    RealRatingService(server::TransactionSender& transactions, RealRatingReads reads,
                      platform::reactive::Observable<bool> reachabilityChanged, RealRatingContext context);
    ~RealRatingService() override;
    RealRatingService(const RealRatingService&) = delete;
    RealRatingService& operator=(const RealRatingService&) = delete;

    // Completes at once. Without RealRatingInitialArguments the player counts as never signed in.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;

    platform::reactive::ReadOnlyReactiveProperty<RatingData> Rating() const { return remoteRating_.Rating(); }
    // The raw leaderboard: competitor key to crowns.
    const std::map<std::string, std::int32_t>& Ranking() const;
    server::ServerContext& Context() const { return context_.Context(); }

    bool SendTransactionsState() const override { return sendTransactionsState_; }
    // Off while the whole game reloads.
    void UpdateTransactionsState(bool state) { sendTransactionsState_ = state; }

    std::shared_ptr<server::IServerTransaction> GetTransaction() override;

    // The leaderboard is asked for at the next chance and the sender's wait ends now.
    void ForceRatingUpdate();
    // Lets the latest crowns go out, then reports the finish; whether the server took it.
    platform::task::Task<bool> TryReportEventFinish();
    // A finish report that failed goes out again with the rating traffic until the server has
    // finished its event.
    void QueueEventFinishResend() { remoteEventFinish_.QueueResend(); }
    std::optional<EventPlacementData> GetNextPlacementData() const { return remoteRating_.PlacementData(); }

    // Adds the server's last event to what accompanies a logged exception.
    void OnBeforeExceptionLog(RealRatingReads::LogDictionary& data) const;

    void Dispose();

    RemoteRating& Remote() { return remoteRating_; }
    RemoteCrowns& Crowns() { return remoteCrowns_; }
    RemoteEventFinish& EventFinish() { return remoteEventFinish_; }

private:
    server::TransactionSender& transactions_;
    RealRatingReads reads_;
    platform::reactive::Observable<bool> reachabilityChanged_;
    RealRatingContext context_;
    RemoteCrowns remoteCrowns_;
    RemoteRating remoteRating_;
    RemoteEventStart remoteEventStart_;
    RemoteEventFinish remoteEventFinish_;
    bool sendTransactionsState_ = false;
    bool disposed_ = false;
    std::function<void()> removeBeforeExceptionLog_;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::events
