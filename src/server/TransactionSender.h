#pragma once

#include <exception>

#include "platform/task/Task.h"
#include "server/TimeTransaction.h"
#include "server/TransactionResult.h"

namespace tobrins::server {

// Runs server transactions. A failure of the server or the network comes back in the result:
// callers never have to catch.
class TransactionSender {
public:
    TransactionSender() = default;
    virtual ~TransactionSender() = default;
    TransactionSender(const TransactionSender&) = delete;
    TransactionSender& operator=(const TransactionSender&) = delete;

    virtual platform::task::Task<TransactionResult<TimeResponse>> ExecuteTransaction(
        TimeTransaction& transaction) {
        return Run(transaction);
    }

protected:
    template <typename Transaction>
    static platform::task::Task<TransactionResult<typename Transaction::Response>> Run(
        Transaction& transaction) {
        TransactionResult<typename Transaction::Response> result;
        try {
            result.Response = co_await transaction.Send();
            result.Success = true;
        } catch (...) {
            result.Response.reset();
            result.Exception = std::current_exception();
        }
        co_return result;
    }
};

}  // namespace tobrins::server
