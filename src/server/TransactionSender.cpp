/*
 * Runs server transactions and turns their failures into results, published events and log
 * entries. One long-lived coroutine drives the rating queue: a round checks that sending is
 * allowed, takes a transaction from the source, executes it and, after a failure, waits for a time
 * that doubles. Of the two cancellation sources, the general one ends the queue and the delay one
 * cuts just the back-off wait.
 */
#include "server/TransactionSender.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/ExceptionExtensions.h"
#include "platform/http/HttpRequestException.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"
#include "server/FindException.h"
#include "server/HttpStatusException.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/IRatingTransactionSource.h"
#include "server/InternalServerErrorException.h"
#include "server/NoInternetConnectionException.h"

namespace tobrins::server {
namespace {

namespace task = platform::task;
using common::ExceptionExtensions;
using platform::log::Logger;
using ErrorType = InternalServerErrorException::ErrorType;

// A cancelled request counts as a connection failure too, so it leaves no error in the log.
// HttpStatusException stays outside this group and is reported.
bool IsConnectionFailure(const std::exception_ptr& failure) {
    return FindException<NoInternetConnectionException>(failure) != nullptr ||
           FindException<platform::http::HttpRequestException>(failure) != nullptr ||
           FindException<task::OperationCanceledException>(failure) != nullptr;
}

}  // namespace

TransactionSender::~TransactionSender() {
    Dispose();
}

void TransactionSender::Initialize(ServerContext& context, IAuthorizationStateProvider& authorization) {
    context_ = &context;
    authorization_ = &authorization;
    if (isInitialized_) {
        Logger::Error("TransactionSender is already initialized");
        return;
    }
    isInitialized_ = true;
}

void TransactionSender::ReportTypedFailure(const std::exception_ptr& failure) {
    if (const auto* refusal = FindException<InternalServerErrorException>(failure)) {
        switch (refusal->Type()) {
            case ErrorType::TokenExpired:
                tokenExpired_.OnNext({});
                return;
            case ErrorType::MultiSessionException:
                multiSessionException_.OnNext({});
                return;
            case ErrorType::GDPRException:
                return;
            default:
                ExceptionExtensions::LogTobrinsException(failure);
                return;
        }
    }
    if (IsConnectionFailure(failure)) {
        return;
    }
    if (const auto* status = FindException<HttpStatusException>(failure)) {
        Logger::Error("{}", status->what());
        return;
    }
    ExceptionExtensions::LogTobrinsException(failure);
}

// The queue needs no more than a yes or no: a refusal of any type gives false without a log entry,
// after the two account-related types have been published.
task::Task<bool> TransactionSender::ExecuteTransaction(IServerTransaction& transaction) {
    std::exception_ptr failure;
    try {
        co_await transaction.Execute();
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (const auto* refusal = FindException<InternalServerErrorException>(failure)) {
        if (refusal->Type() == ErrorType::TokenExpired) {
            tokenExpired_.OnNext({});
        } else if (refusal->Type() == ErrorType::MultiSessionException) {
            multiSessionException_.OnNext({});
        }
        co_return false;
    }
    if (IsConnectionFailure(failure)) {
        co_return false;
    }
    // The clock asks again by itself; its failures are no news for the reports.
    if (dynamic_cast<TimeTransaction*>(&transaction) == nullptr) {
        ExceptionExtensions::LogTobrinsException(failure);
    }
    co_return false;
}

// The source is stored before the queue starts because the queue's rounds read it. A later call
// swaps the source under the running queue; queue_ stays set after Dispose, so no second queue
// starts.
void TransactionSender::StartRatingTransactions(IRatingTransactionSource& realRating) {
    realRating_ = &realRating;
    if (!queue_) {
        queue_ = RunTransactionQueue(generalCancellation_.Token());
    }
}

void TransactionSender::Force() {
    retryAttempt_ = 0;
    // The fresh source is in place before the old one is cancelled, so a round resumed by the
    // cancellation links its next wait to a live source. With waits of 2 and 4 seconds done, Force
    // during the 8-second one lets the next round start at once, and a failure there waits 2.
    task::CancellationTokenSource ended = delayCancellation_;
    delayCancellation_ = task::CancellationTokenSource();
    ended.Cancel();
}

void TransactionSender::Dispose() {
    // The general source goes first: a back-off wait cut by the delay source alone would find the
    // token still live and could let the queue begin another round.
    generalCancellation_.Cancel();
    delayCancellation_.Cancel();
}

task::Task<> TransactionSender::RunTransactionQueue(task::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        std::exception_ptr failure;
        const std::int64_t frame = platform::time::FrameClock::Current().FrameCount();
        try {
            co_await RunTransaction(token);
            // A round that awaited nothing (a transaction that completed at once) must not turn
            // the queue into a loop that never gives the frame back.
            if (platform::time::FrameClock::Current().FrameCount() == frame) {
                co_await task::DelayFrame(1, token);
            }
        } catch (const task::OperationCanceledException&) {
            if (token.IsCancellationRequested()) {
                co_return;
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            Logger::Exception(failure, "The rating queue");
        }
    }
}

task::Task<> TransactionSender::RunTransaction(task::CancellationToken token) {
    if (authorization_ == nullptr || !authorization_->AuthorizationState() || realRating_ == nullptr ||
        !realRating_->SendTransactionsState() || blockQueuedTransactions_) {
        // The idle waits listen to the queue's token alone, so Force does not shorten them.
        co_await task::Delay(IdlePollSeconds, task::DelayType::DeltaTime, token);
        co_return;
    }
    const std::shared_ptr<IServerTransaction> transaction = realRating_->GetTransaction();
    if (!transaction) {
        co_await task::Delay(IdlePollSeconds, task::DelayType::DeltaTime, token);
        co_return;
    }
    const bool ok = co_await ExecuteTransaction(*transaction);
    // The transaction is not given the token, so a Dispose during its run takes effect here,
    // before the retry count changes.
    token.ThrowIfCancellationRequested();
    if (ok) {
        retryAttempt_ = 0;
        co_return;
    }
    // Counting before the wait makes the first failure wait 2^1 = 2 seconds; from the eighth in a
    // row on, the exponent stays at 8, which gives 256.
    retryAttempt_ = std::min(retryAttempt_ + 1, MaxRetryAttempt);
    const double wait = std::ldexp(1.0, retryAttempt_);
    // Either Force or the end of the queue cuts the wait short.
    task::CancellationTokenSource waitEnds =
        task::CancellationTokenSource::CreateLinkedTokenSource(token, delayCancellation_.Token());
    try {
        co_await task::Delay(wait, task::DelayType::DeltaTime, waitEnds.Token());
    } catch (const task::OperationCanceledException&) {
        waitEnds.Dispose();
        // Tells the two causes apart: the queue's end is thrown on, while after Force the round
        // just returns and the next one starts.
        token.ThrowIfCancellationRequested();
        co_return;
    }
    waitEnds.Dispose();
}

}  // namespace tobrins::server
