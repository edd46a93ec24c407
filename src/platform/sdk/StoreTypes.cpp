/*
 * Maps the store enums to fixed names for logs and reports, one overload for each enum. The
 * returned views point at string literals, so they stay valid for the whole run and callers need
 * not copy them.
 */
#include "platform/sdk/StoreTypes.h"

namespace tobrins::platform::sdk {

std::string_view ToString(StoreProductType type) {
    switch (type) {
        case StoreProductType::Consumable:
            return "Consumable";
        case StoreProductType::NonConsumable:
            return "NonConsumable";
        case StoreProductType::Subscription:
            return "Subscription";
    }
    // Reached when the value matches no enumerator, such as 3 cast to StoreProductType. Having no
    // default case lets compilers warn when a new enumerator lacks a name.
    return "Unknown";
}

std::string_view ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    return "Unknown";
}

std::string_view ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    // An out-of-range value gives the same text as the Unknown enumerator, so a log line can't
    // tell the two apart.
    return "Unknown";
}

}  // namespace tobrins::platform::sdk
