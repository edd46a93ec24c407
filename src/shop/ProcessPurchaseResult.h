#pragma once

#include <cstdint>
#include <string_view>

namespace tobrins::shop {

// How processing one queued purchase ended. The names reach analytics.
enum class ProcessPurchaseResult : std::int32_t {
    ProductNotFound = 0,
    Success = 1,
    PurchaseCancelledFromStore = 4,
    // The processor did not pay it out; the purchase stays unconfirmed in the store.
    ProcessorDeclined = 5,
};

std::string_view ToString(ProcessPurchaseResult result);

}  // namespace tobrins::shop
