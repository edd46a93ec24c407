#pragma once

#include <exception>
#include <optional>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "server/IServerTransaction.h"
#include "server/ServerTransaction.h"
#include "server/TimeTransaction.h"
#include "server/TransactionResult.h"

namespace tobrins::server {

class IAuthorizationStateProvider;
class IRatingTransactionSource;
class ServerContext;

// Runs server transactions. A failure of the server or the network comes back in the result:
// callers never have to catch. Token-expired and multi-session refusals are also published for
// the account layer; the rating transactions of live events go through a queue of their own with
// a back-off of 2, 4, ... 256 seconds after failures.
class TransactionSender {
public:
    // The longest back-off is 2^MaxRetryAttempt seconds.
    static constexpr int MaxRetryAttempt = 8;
    static constexpr double IdlePollSeconds = 2.0;

    TransactionSender() = default;
    virtual ~TransactionSender();
    TransactionSender(const TransactionSender&) = delete;
    TransactionSender& operator=(const TransactionSender&) = delete;

    // Once, by the global root; a second call takes the new services and logs an error.
    void Initialize(ServerContext& context, IAuthorizationStateProvider& authorization);

    platform::reactive::Observable<platform::reactive::Unit> TokenExpiredStream() const {
        return tokenExpired_;
    }
    platform::reactive::Observable<platform::reactive::Unit> MultiSessionExceptionStream() const {
        return multiSessionException_;
    }

    // The typed run: the response, or the failure as it came.
    template <typename TRequest, typename TResponse>
    platform::task::Task<TransactionResult<TResponse>> ExecuteTransaction(
        ServerTransaction<TRequest, TResponse>& transaction) {
        TransactionResult<TResponse> result;
        try {
            result.Response = co_await transaction.Send();
            result.Success = true;
        } catch (...) {
            result.Response.reset();
            result.Exception = std::current_exception();
        }
        if (!result.Success) {
            ReportTypedFailure(result.Exception);
        }
        co_return result;
    }

    // The server clock's form, overridable so that tests answer the time request themselves.
    virtual platform::task::Task<TransactionResult<TimeResponse>> ExecuteTransaction(
        TimeTransaction& transaction) {
        return ExecuteTransaction<TimeRequest, TimeResponse>(transaction);
    }

    // The untyped run of the rating queue: true on success.
    platform::task::Task<bool> ExecuteTransaction(IServerTransaction& transaction);

    // Starts the rating queue (once); it runs until Dispose.
    void StartRatingTransactions(IRatingTransactionSource& realRating);
    // Ends the current back-off wait, and the next failure waits 2 seconds again.
    void Force();
    // While blocked the rating queue sends nothing.
    void SetIsBlockQueuedTransactions(bool state) { blockQueuedTransactions_ = state; }
    bool IsBlockQueuedTransactions() const { return blockQueuedTransactions_; }
    int RetryAttempt() const { return retryAttempt_; }

    void Dispose();

private:
    void ReportTypedFailure(const std::exception_ptr& failure);
    platform::task::Task<> RunTransactionQueue(platform::task::CancellationToken token);
    platform::task::Task<> RunTransaction(platform::task::CancellationToken token);

    ServerContext* context_ = nullptr;
    IAuthorizationStateProvider* authorization_ = nullptr;
    IRatingTransactionSource* realRating_ = nullptr;
    bool isInitialized_ = false;
    bool blockQueuedTransactions_ = false;
    int retryAttempt_ = 0;
    platform::reactive::Subject<platform::reactive::Unit> tokenExpired_;
    platform::reactive::Subject<platform::reactive::Unit> multiSessionException_;
    platform::task::CancellationTokenSource generalCancellation_;
    platform::task::CancellationTokenSource delayCancellation_;
    // Last, so that it ends before what it uses.
    std::optional<platform::task::Task<>> queue_;
};

}  // namespace tobrins::server
