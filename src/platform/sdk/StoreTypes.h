#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tobrins::platform::sdk {

// What kind of thing a store product is; the numbers are the ones the purchase config uses.
enum class StoreProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A product the game asks the store to sell.
struct ProductDefinition {
    std::string Id;
    StoreProductType Type = StoreProductType::Consumable;
    // US dollars as decimal text, e.g. "4.99"; a store with its own price list may ignore it.
    std::string Price;

    friend bool operator==(const ProductDefinition&, const ProductDefinition&) = default;
};

// A product as the store knows it, with the state of its latest purchase.
struct StoreProduct {
    std::string DefinitionId;
    StoreProductType Type = StoreProductType::Consumable;
    bool AvailableToPurchase = false;
    // The price as the player sees it, currency included.
    std::string LocalizedPriceString;
    // The same price as a number, in the currency of IsoCurrencyCode ("USD").
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    // The store's proof of the latest purchase; never logged or reported.
    std::string Receipt;
    // The latest unconfirmed purchase's transaction; empty when there is none.
    std::string TransactionId;
    bool HasReceipt = false;

    friend bool operator==(const StoreProduct&, const StoreProduct&) = default;
};

enum class InitializationFailureReason : std::int32_t {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2,
};

enum class PurchaseFailureReason : std::int32_t {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// The listener's answer to a delivered purchase: Pending keeps it unconfirmed in the store until
// ConfirmPendingPurchase; Complete confirms it at once.
enum class PurchaseProcessingResult : std::int32_t { Complete, Pending };

// A store's three-valued answer.
enum class StoreFlag : std::int32_t { False, True, Unsupported };

// The state of a subscription product.
struct SubscriptionInfo {
    std::string ProductId;
    StoreFlag IsSubscribed = StoreFlag::Unsupported;
    StoreFlag IsExpired = StoreFlag::Unsupported;
    StoreFlag IsCancelled = StoreFlag::Unsupported;
    StoreFlag IsAutoRenewing = StoreFlag::Unsupported;
    // Unix seconds (UTC); absent when the store does not say.
    std::optional<std::int64_t> ExpireDate;
    std::optional<std::int64_t> CancelDate;

    friend bool operator==(const SubscriptionInfo&, const SubscriptionInfo&) = default;
};

// Thrown by IStore::GetSubscriptionInfo for a subscription that was never bought.
class NoReceiptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The enum names, as logs and reports show them.
std::string_view ToString(StoreProductType type);
std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);

}  // namespace tobrins::platform::sdk
