/*
 * Stands between the store and the code that pays purchases out. Initialize turns the catalogue
 * into product definitions, TryInitializePurchasing hands them to the store, and the store answers
 * through the On... callbacks. A purchase it delivers is queued in PurchasesForProcessing and left
 * pending; TryProcessPendingPurchase later has PurchaseProcessor pay it, records it in
 * PurchaseCacher and only then confirms it. The transaction id ties these steps together and keeps
 * a redelivered purchase from being paid twice.
 */
#include "shop/IAPManager.h"

#include <exception>
#include <utility>

#include "analytics/AnalyticsEventInfo.h"
#include "analytics/IAnalytics.h"
#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "common/StackTrace.h"
#include "platform/log/Logger.h"
#include "platform/sdk/IStore.h"
#include "shop/IPurchaseCacher.h"
#include "shop/IPurchaseProcessor.h"

namespace tobrins::shop {

namespace {

using platform::sdk::StoreProduct;

const platform::log::FeatureLog kIapLog{"IAP"};

constexpr const char* kInitiateFailure = "Couldn't initiate IAP, Product: ";

// A receipt never reaches a log line: from the moment one arrives the log hides it.
void ConcealReceipt(const std::string& receipt) {
    if (!receipt.empty()) {
        platform::log::Logger::Conceal(receipt);
    }
}

}  // namespace

IAPManager::IAPManager(platform::sdk::IStore& store, analytics::IAnalytics& analytics,
                       common::ErrorReporter& errors)
    : store_(store), analytics_(analytics), errors_(errors) {}

IAPManager::~IAPManager() = default;

// Must run before TryInitializePurchasing, which hands over the definitions built here. The config
// is copied, so the caller's may go away afterwards, and the old definitions are cleared so that a
// second call doesn't list products twice.
void IAPManager::Initialize(const IAPConfig& iapConfig) {
    config_ = iapConfig;
    definitions_.clear();
    for (const auto& [storeId, product] : config_.AllProducts) {
        auto type = platform::sdk::StoreProductType::Consumable;
        // The number is cast only within 0 to 2. A product with type 3 or -1 is logged, keeps this
        // default and is still registered.
        if (product.ProductType >= 0 && product.ProductType <= 2) {
            type = static_cast<platform::sdk::StoreProductType>(product.ProductType);
        } else {
            kIapLog.Error("Product {} has the unknown product type {}; it is sold as a consumable.", storeId,
                          product.ProductType);
        }
        definitions_.push_back(platform::sdk::ProductDefinition{storeId, type, product.Price});
    }
}

void IAPManager::TryInitializePurchasing() {
    store_.Initialize(*this, definitions_);
}

void IAPManager::OnInitialized() {
    // Set before the event, so that its handlers can already look products up.
    isInitialized_ = true;
    initializationComplete_.Invoke();
}

void IAPManager::OnInitializeFailed(platform::sdk::InitializationFailureReason reason,
                                    const std::optional<std::string>&) {
    initializationFailed_.Invoke(reason);
}

// Only announced: a deferred purchase isn't queued for payout here.
void IAPManager::OnDeferredPurchase(const StoreProduct& product) {
    ConcealReceipt(product.Receipt);
    deferredPurchase_.Invoke(product);
}

platform::sdk::PurchaseProcessingResult IAPManager::ProcessPurchase(const StoreProduct& product) {
    ConcealReceipt(product.Receipt);
    // Payouts are recorded by transaction id, so a purchase without one could not be told from a
    // repeat. It is announced as invalid, not queued, and stays unconfirmed.
    if (product.TransactionId.empty()) {
        invalidPurchase_.Invoke(product.DefinitionId, MissingTransactionText);
        return platform::sdk::PurchaseProcessingResult::Pending;
    }
    analytics::AnalyticsEventInfo event("received_purchase");
    event.Parameters.insert_or_assign("offer_id", platform::json::Value(product.DefinitionId));
    event.Parameters.insert_or_assign("transaction_id", platform::json::Value(product.TransactionId));
    analytics_.SendEvent(event);
    // Repeats aren't filtered here: a redelivered purchase is queued and sent to analytics again,
    // and TryProcessPendingPurchase finds out whether it was paid.
    PurchasesForProcessing.push_back(
        PurchaseData{product.DefinitionId, product.Type, product.TransactionId, "", product.Receipt});
    // Confirmed only once the purchase is paid out and on disk.
    return platform::sdk::PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, platform::sdk::PurchaseFailureReason reason) {
    ConcealReceipt(product.Receipt);
    // A cancel by the player is no error and isn't reported, but listeners still get the event
    // below.
    if (reason != platform::sdk::PurchaseFailureReason::UserCancelled) {
        // The receipt is the player's proof of purchase: it stays out of the report.
        Report("Failed to purchase product, Reason: " + std::string(platform::sdk::ToString(reason)));
    }
    purchaseFailed_.Invoke(product.DefinitionId, reason, product.TransactionId);
}

void IAPManager::InitiateBuyProductWithId(const std::string& productId, std::function<void()> success,
                                          std::function<void(const std::string&)> fail) {
    StoreProduct product;
    if (!TryGetProductWithId(productId, product)) {
        if (fail) {
            fail(kInitiateFailure + productId + " IAP is not initialized");
        }
        return;
    }
    if (!product.AvailableToPurchase) {
        if (fail) {
            fail(kInitiateFailure + productId + " Not available for purchase");
        }
        return;
    }
    // Here success means that the purchase is about to start, not that it is paid. It runs before
    // the store is called, so whatever it sets up is in place even if the store answers at once.
    if (success) {
        success();
    }
    store_.InitiatePurchase(productId);
}

// Writes product only when it returns true. A lookup before the store is ready just logs a
// warning, while an id the store doesn't know is reported as an error.
bool IAPManager::TryGetProductWithId(const std::string& productId, StoreProduct& product) {
    if (!isInitialized_) {
        kIapLog.Warning("IAP Find product fail. Reason: IAP is not initialized.");
        return false;
    }
    auto found = store_.FindProduct(productId);
    if (!found) {
        Report("IAP Find product fail with id " + productId + ". Reason: not found.");
        return false;
    }
    ConcealReceipt(found->Receipt);
    product = std::move(*found);
    return true;
}

// Overwrites localizedPrice in every case: a failed lookup empties it, and a product with an empty
// price text also gives false.
bool IAPManager::TryGetPriceForProductWithId(const std::string& productId, std::string& localizedPrice) {
    StoreProduct product;
    localizedPrice = TryGetProductWithId(productId, product) ? product.LocalizedPriceString : std::string();
    return !localizedPrice.empty();
}

bool IAPManager::GetProductType(const std::string& id, std::int32_t& type) {
    StoreProduct product;
    if (!TryGetProductWithId(id, product)) {
        // 0 is also a valid type, so callers must go by the returned bool and not by this value.
        type = 0;
        return false;
    }
    type = static_cast<std::int32_t>(product.Type);
    return true;
}

// Leaves info untouched unless it returns true. A missing product, another product type, no answer
// and both exceptions caught below all give false.
bool IAPManager::GetSubscriptionInfo(const std::string& productId, platform::sdk::SubscriptionInfo& info) {
    StoreProduct product;
    if (!TryGetProductWithId(productId, product) ||
        product.Type != platform::sdk::StoreProductType::Subscription) {
        return false;
    }
    try {
        auto answer = store_.GetSubscriptionInfo(productId);
        if (!answer) {
            return false;
        }
        info = std::move(*answer);
        return true;
    } catch (const platform::sdk::NoReceiptError&) {
        kIapLog.Log("Has no subscription info cause of subscription is not active at all");
    } catch (const std::exception& exception) {
        kIapLog.Warning("The subscription info of {} could not be read: {}", productId, exception.what());
    }
    return false;
}

// Takes its arguments by value because it is a coroutine: they must still be there after the wait
// for the payout, when the caller's own may be gone. The result tells whether the purchase was
// paid, not whether it was confirmed, so some paths return Success and leave it pending.
platform::task::Task<ProcessPurchaseResult> IAPManager::TryProcessPendingPurchase(PurchaseData purchaseData,
                                                                                  std::string id,
                                                                                  std::string contentId,
                                                                                  std::string processor,
                                                                                  bool isDeferredPurchase) {
    const std::string storeId = purchaseData.DefinitionId;
    const std::string transactionId = purchaseData.TransactionId;
    const auto configured = config_.AllProducts.find(storeId);
    if (configured == config_.AllProducts.end()) {
        Report("Couldn't find product " + storeId + " while processing.");
        co_return ProcessPurchaseResult::ProductNotFound;
    }
    // A copy: the catalogue may be replaced while the processor works.
    const IAPProduct boughtProduct = configured->second;
    // Sent before the checks below, so this event may have no matching finish event.
    SendPurchaseEvent(isDeferredPurchase ? "process_deferred_purchase" : "process_instant_purchase", storeId,
                      transactionId, id, contentId);

    StoreProduct product;
    // A store that isn't initialized ends here too, with the same result as an unknown product.
    if (!TryGetProductWithId(storeId, product)) {
        co_return ProcessPurchaseResult::ProductNotFound;
    }
    if (product.TransactionId.empty()) {
        co_return ProcessPurchaseResult::PurchaseCancelledFromStore;
    }
    if (PurchaseCacher == nullptr || PurchaseProcessor == nullptr) {
        // Without a record of payouts a redelivery would pay again: nothing is paid now, the
        // purchase stays unconfirmed and comes again.
        Report("Purchase " + storeId + " (transaction " + transactionId + ") can't be paid out: no " +
               (PurchaseCacher == nullptr ? "purchase record" : "purchase processor") + " is set.");
        co_return ProcessPurchaseResult::ProcessorDeclined;
    }
    // Must come before the payout: this check is what stops a redelivered transaction from being
    // paid again.
    if (PurchaseCacher->IsTransactionRecorded(transactionId)) {
        // Paid out before the last confirmation got through: confirmed now, not paid again.
        kIapLog.Log("Transaction {} of {} was paid out before; it is confirmed without paying again.",
                    transactionId, storeId);
        Confirm(product, transactionId);
        co_return ProcessPurchaseResult::Success;
    }

    IPurchaseProcessor* payer = PurchaseProcessor;
    // Named first: a braced temporary inside a co_await expression is not safe with every compiler.
    PurchaseInfo info{boughtProduct, product, processor, id, contentId, false};
    platform::task::Task<bool> payout = payer->ProcessPurchase(std::move(info));
    const bool paid = co_await payout;
    // Nothing is recorded on a refusal, so the next delivery of this transaction goes to the
    // processor again.
    if (!paid) {
        Report("Purchase " + storeId + " (transaction " + transactionId +
               ") was not paid out by processor '" + processor + "'; it is left unconfirmed.");
        co_return ProcessPurchaseResult::ProcessorDeclined;
    }
    // Checked again because the member may have been cleared during the wait. The payout has
    // already happened, so the result is still Success.
    if (PurchaseCacher == nullptr) {
        Report("Purchase " + storeId + " (transaction " + transactionId +
               ") was paid out but the purchase record is gone; it is left unconfirmed.");
        co_return ProcessPurchaseResult::Success;
    }
    // Record, save and confirm must keep this order. If the confirmation came first, a crash
    // before the save could lose the payout for a purchase that the store considers finished.
    PurchaseCacher->AddSuccessTransaction(transactionId, storeId);
    if (!PurchaseCacher->ForceSavePayout()) {
        // The store delivers it again; by then the record is saved and it is confirmed without pay.
        kIapLog.Warning("The payout of transaction {} of {} is not on disk yet; it is left unconfirmed.",
                        transactionId, storeId);
        co_return ProcessPurchaseResult::Success;
    }
    Confirm(product, transactionId);
    // These two events mark a payout made in this call; the branch for a transaction paid earlier
    // confirms without sending them.
    SendPurchaseEvent("purchase_confirmed", storeId, transactionId, id, contentId);
    SendPurchaseEvent("purchase_processing_finish", storeId, transactionId, id, contentId);
    co_return ProcessPurchaseResult::Success;
}

void IAPManager::Confirm(const StoreProduct& product, const std::string& transactionId) {
    StoreProduct confirmed = product;
    // The product was looked up by store id and may carry another transaction by now. If T1 was
    // paid while the product shows T2, T1 is the one confirmed.
    confirmed.TransactionId = transactionId;
    store_.ConfirmPendingPurchase(confirmed);
}

// Confirms under the transaction id the store's product carries and neither pays nor records
// anything; a product that isn't found is skipped.
void IAPManager::ConfirmNonConsumableProductAfterReinstallation(const std::string& definitionId) {
    StoreProduct product;
    if (TryGetProductWithId(definitionId, product)) {
        store_.ConfirmPendingPurchase(product);
    }
}

// Looks for the first listed product that has a receipt and is in the catalogue, and ignores the
// rest: if A has no receipt but B and C do, B is handed over. Nothing is paid here; the callback
// gets the purchase, or false with an empty one, before this method returns. A call made while
// another restore runs returns without calling back.
void IAPManager::Restore(const std::vector<std::pair<std::string, std::string>>& storeIdToPromotionId,
                         RestoreCallback callback) {
    if (isRestoreInProcess_) {
        return;
    }
    isRestoreInProcess_ = true;
    std::optional<PurchaseInfo> found;
    for (const auto& [storeId, promotionId] : storeIdToPromotionId) {
        // The store is asked directly, since TryGetProductWithId would report each product it
        // doesn't find as an error.
        const auto product = isInitialized_ ? store_.FindProduct(storeId) : std::nullopt;
        if (!product || !product->HasReceipt) {
            continue;
        }
        ConcealReceipt(product->Receipt);
        const auto configured = config_.AllProducts.find(storeId);
        if (configured == config_.AllProducts.end()) {
            Report("CreatePurchaseInfoForRestore, Couldn't find IAP Product " + storeId + " for restoring.");
            continue;
        }
        // The promotion id serves as both id and content id, the processor name stays empty, and
        // the last flag is true here but false for a purchase being paid out.
        found = PurchaseInfo{configured->second, *product, "", promotionId, promotionId, true};
        break;
    }
    // Still marked while the callback runs: a restore it starts is ignored.
    if (callback) {
        callback(found.has_value(), found.value_or(PurchaseInfo{}));
    }
    isRestoreInProcess_ = false;
}

void IAPManager::SendPurchaseEvent(const char* name, const std::string& storeId,
                                   const std::string& transactionId, const std::string& id,
                                   const std::string& contentId) {
    analytics::AnalyticsEventInfo event(name);
    event.Parameters.insert_or_assign("offer_id", platform::json::Value(storeId));
    event.Parameters.insert_or_assign("transaction_id", platform::json::Value(transactionId));
    // Left out when it adds nothing: with id "a" and content id "a" the event has no content_id,
    // with "a" and "b" it carries "b".
    if (!contentId.empty() && contentId != id) {
        event.Parameters.insert_or_assign("content_id", platform::json::Value(contentId));
    }
    analytics_.SendEvent(event);
}

void IAPManager::Report(std::string reason) {
    // Logged first, because the text is moved into the error below.
    kIapLog.Error("{}", reason);
    common::ErrorData error;
    error.Group = ErrorGroup;
    error.Reason = std::move(reason);
    error.StackTrace = common::CurrentStackTrace();
    errors_.ReportError(error);
}

}  // namespace tobrins::shop
