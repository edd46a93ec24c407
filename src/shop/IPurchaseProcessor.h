#pragma once

#include <string>

#include "platform/task/Task.h"
#include "shop/PurchaseInfo.h"

namespace tobrins::shop {

// Pays a purchase out.
class IPurchaseProcessor {
public:
    virtual ~IPurchaseProcessor() = default;

    virtual std::string Name() const = 0;
    // True when the purchase was paid out; false when nothing was given (it is then left
    // unconfirmed). The info is taken by value: the task may outlive the caller's copy.
    virtual platform::task::Task<bool> ProcessPurchase(PurchaseInfo info) = 0;
};

}  // namespace tobrins::shop
