/*
 * Turns a purchase result into its fixed name; the views point at string literals, so they stay
 * valid for the whole run.
 */
#include "shop/ProcessPurchaseResult.h"

namespace tobrins::shop {

std::string_view ToString(ProcessPurchaseResult result) {
    switch (result) {
        case ProcessPurchaseResult::ProductNotFound:
            return "ProductNotFound";
        case ProcessPurchaseResult::Success:
            return "Success";
        case ProcessPurchaseResult::PurchaseCancelledFromStore:
            return "PurchaseCancelledFromStore";
        case ProcessPurchaseResult::ProcessorDeclined:
            return "ProcessorDeclined";
    }
    // Reached only by a value that no case names.
    return "Unknown";
}

}  // namespace tobrins::shop
