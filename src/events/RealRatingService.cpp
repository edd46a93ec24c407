/*
 * Decides which single leaderboard request goes out next. Initialize hooks up logging, the rating
 * and the sender's queue; from then on the queue pulls requests through GetTransaction, while
 * connection and reload notices wake or pause it. The parts read the same server context, so the
 * answer to one request changes what the next call returns. Dispose undoes the hooks.
 */
#include "events/RealRatingService.h"

#include <utility>

#include "events/RealRatingInitialArguments.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/ServerContext.h"
#include "server/TransactionSender.h"

namespace tobrins::events {
namespace {

// Nobody is signed in before the client knows who would tell.
class RealRatingSignedOut final : public server::IAuthorizationStateProvider {
public:
    bool AuthorizationState() const override { return false; }
    platform::reactive::ReadOnlyReactiveProperty<bool> AuthorizationStateProperty() const override {
        return state_;
    }
    platform::reactive::ReadOnlyReactiveProperty<userdata::AuthorizationType> AuthorizationTypeProperty()
        const override {
        return type_;
    }

private:
    platform::reactive::ReactiveProperty<bool> state_{false};
    platform::reactive::ReactiveProperty<userdata::AuthorizationType> type_{
        userdata::AuthorizationType::None};
};

const server::IAuthorizationStateProvider& RealRatingNobodySignedIn() {
    // Static, because RemoteRating keeps a pointer to the provider it is given.
    static const RealRatingSignedOut nobody;
    return nobody;
}

}  // namespace

// The parts hold references to reads_ and into context_, so those two must stay declared before
// them.
RealRatingService::RealRatingService(server::TransactionSender& transactions, RealRatingReads reads,
                                     platform::reactive::Observable<bool> reachabilityChanged,
                                     RealRatingContext context)
    : transactions_(transactions),
      reads_(std::move(reads)),
      reachabilityChanged_(std::move(reachabilityChanged)),
      context_(std::move(context)),
      remoteCrowns_(reads_, context_.Context()),
      remoteRating_(context_.Context(), remoteCrowns_, reads_),
      remoteEventStart_(remoteCrowns_, context_.Context()),
      remoteEventFinish_(context_.Context(), remoteCrowns_, reads_) {}

RealRatingService::~RealRatingService() {
    Dispose();
}

platform::task::Task<> RealRatingService::Initialize(
    std::shared_ptr<const common::InitialArguments> arguments) {
    if (reads_.AddBeforeExceptionLog) {
        // The listener captures this; the returned remover is kept for Dispose.
        removeBeforeExceptionLog_ = reads_.AddBeforeExceptionLog(
            [this](RealRatingReads::LogDictionary& data) { OnBeforeExceptionLog(data); });
    }
    const auto* ratingArguments = dynamic_cast<const RealRatingInitialArguments*>(arguments.get());
    if (ratingArguments == nullptr) {
        platform::log::Logger::Error("RealRatingService is initialized without RealRatingInitialArguments");
    }
    remoteRating_.Initialize(ratingArguments != nullptr ? ratingArguments->ProgressAndAuthManager()
                                                        : RealRatingNobodySignedIn());
    // Switched on before the sender gets this source, so its first question already finds sending
    // allowed.
    sendTransactionsState_ = true;
    transactions_.StartRatingTransactions(*this);
    disposables_.Add(
        reads_.WholeGameReload.Subscribe([this](bool reloading) { UpdateTransactionsState(!reloading); }));
    disposables_.Add(reachabilityChanged_.Subscribe([this](bool reachable) {
        if (reachable) {
            ForceRatingUpdate();
        }
    }));
    return platform::task::Task<>::FromResult();
}

const std::map<std::string, std::int32_t>& RealRatingService::Ranking() const {
    // Refers into the context's current state; do not hold it across a server answer.
    return context_.Context().KeysAndCrowns.Value().EventRating.List;
}

std::shared_ptr<server::IServerTransaction> RealRatingService::GetTransaction() {
    if (!reads_.IsUseRealRating()) {
        return nullptr;
    }
    // At most one request per call, in order of precedence. A changed crown count goes out before
    // the finish, so the server has the latest count when the event closes. Some checks change
    // their state when they answer true, so a true answer must lead to its transaction.
    if (remoteEventStart_.IsUpdateRequired()) {
        return context_.CreateStartTransaction();
    }
    std::int32_t crowns = 0;
    if (remoteCrowns_.GetIsUpdateRequired(crowns)) {
        return context_.CreateUpdateTransaction(crowns);
    }
    if (remoteEventFinish_.IsUpdateRequired()) {
        // Read after the check, which may just have put in a new source for a resend.
        return context_.CreateFinishTransaction(remoteEventFinish_.EventFinishTcs());
    }
    if (remoteRating_.IsUpdateRequired()) {
        return context_.CreateGetTransaction();
    }
    return nullptr;
}

void RealRatingService::ForceRatingUpdate() {
    // Marked before the wake-up, so the woken queue finds the leaderboard due.
    remoteRating_.ForceUpdate();
    transactions_.Force();
}

platform::task::Task<bool> RealRatingService::TryReportEventFinish() {
    // Without the reset a count changed during the pause would have to wait it out, and the finish
    // could overtake it.
    remoteCrowns_.ResetNextUpdateTime();
    return remoteEventFinish_.TryReportEventFinish();
}

void RealRatingService::OnBeforeExceptionLog(RealRatingReads::LogDictionary& data) const {
    data.insert_or_assign("realRatingLastEvent",
                          platform::json::ToDom(context_.Context().KeysAndCrowns.Value().LastEvent));
}

// Runs once, whether called directly or by the destructor. The hooks capture this, so they must go
// before the members do; the sender is not owned and must still be alive here.
void RealRatingService::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (removeBeforeExceptionLog_) {
        removeBeforeExceptionLog_();
        removeBeforeExceptionLog_ = nullptr;
    }
    transactions_.Dispose();
    remoteRating_.Dispose();
    disposables_.Dispose();
}

}  // namespace tobrins::events
