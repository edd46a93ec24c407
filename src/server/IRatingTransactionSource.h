#pragma once

#include <memory>

namespace tobrins::server {

class IServerTransaction;

// The live event's rating client as the transaction sender's queue asks it, about every two
// seconds, for the next keys-and-crowns transaction that is due.
class IRatingTransactionSource {
public:
    virtual ~IRatingTransactionSource() = default;
    // Whether the rating wants transactions sent at all now.
    virtual bool SendTransactionsState() const = 0;
    // The next due transaction, a fresh one each time; null when nothing is due.
    virtual std::shared_ptr<IServerTransaction> GetTransaction() = 0;
};

}  // namespace tobrins::server
