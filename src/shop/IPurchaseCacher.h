#pragma once

#include <string>

namespace tobrins::shop {

// Keeps the record of paid-out purchases.
class IPurchaseCacher {
public:
    virtual ~IPurchaseCacher() = default;

    virtual void AddSuccessTransaction(const std::string& transactionId, const std::string& productId) = 0;
    // Whether this transaction was paid out before (a redelivered purchase is not paid again).
    virtual bool IsTransactionRecorded(const std::string& transactionId) const = 0;
    // Writes the payout and the success record to disk now, before the store is confirmed; true
    // when both are on disk. On false the purchase is left unconfirmed.
    virtual bool ForceSavePayout() = 0;
};

}  // namespace tobrins::shop
