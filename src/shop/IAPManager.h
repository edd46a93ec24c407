#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/reactive/Event.h"
#include "platform/sdk/IStoreListener.h"
#include "platform/sdk/StoreTypes.h"
#include "platform/task/Task.h"
#include "shop/IAPConfig.h"
#include "shop/ProcessPurchaseResult.h"
#include "shop/PurchaseData.h"
#include "shop/PurchaseInfo.h"

namespace tobrins::analytics {
class IAnalytics;
}
namespace tobrins::common {
class ErrorReporter;
}
namespace tobrins::platform::sdk {
class IStore;
}

namespace tobrins::shop {

class IPurchaseCacher;
class IPurchaseProcessor;

// The one object that talks to the store: registers the catalogue, starts purchases, keeps every
// delivered purchase queued until the game has paid it out, confirms it and records it. Lives
// for the whole run. Every purchase is answered Pending to the store, so it stays unconfirmed
// until TryProcessPendingPurchase has paid it out and the payout is on disk.
class IAPManager final : public platform::sdk::IStoreListener {
public:
    static constexpr const char* ErrorGroup = "IAP Processing";
    static constexpr const char* MissingTransactionText = "Transaction Id is missing";

    using RestoreCallback = std::function<void(bool found, const PurchaseInfo& info)>;

    // The store, analytics and error reporter outlive the manager.
    IAPManager(platform::sdk::IStore& store, analytics::IAnalytics& analytics, common::ErrorReporter& errors);
    ~IAPManager() override;
    IAPManager(const IAPManager&) = delete;
    IAPManager& operator=(const IAPManager&) = delete;

    // Keeps the catalogue and builds the product list for the store; the store is not contacted.
    void Initialize(const IAPConfig& iapConfig);
    // Asks the store to initialise; the answer comes later through the events.
    void TryInitializePurchasing();

    // success is called when the store is asked to start (before the player paid); fail with the
    // reason text when it cannot start. Either may be empty.
    void InitiateBuyProductWithId(const std::string& productId, std::function<void()> success,
                                  std::function<void(const std::string&)> fail);
    bool TryGetProductWithId(const std::string& productId, platform::sdk::StoreProduct& product);
    // The store's price text, "" when the product is not found; true when it is not empty.
    bool TryGetPriceForProductWithId(const std::string& productId, std::string& localizedPrice);
    // 0 and false when the product is not found.
    bool GetProductType(const std::string& id, std::int32_t& type);
    bool GetSubscriptionInfo(const std::string& productId, platform::sdk::SubscriptionInfo& info);

    // Pays one queued purchase out through PurchaseProcessor, records it through PurchaseCacher,
    // has the payout force-saved and confirms it to the store. A transaction recorded before is
    // confirmed without paying again. The caller removes the entry from PurchasesForProcessing.
    // An exception of the processor ends the task with it; nothing is then confirmed or recorded.
    platform::task::Task<ProcessPurchaseResult> TryProcessPendingPurchase(PurchaseData purchaseData,
                                                                          std::string id,
                                                                          std::string contentId,
                                                                          std::string processor,
                                                                          bool isDeferredPurchase);
    void ConfirmNonConsumableProductAfterReinstallation(const std::string& definitionId);
    // Finds, in the mapping's order (store id, promotion id), the first product the store holds a
    // receipt for. A restore already running ignores the call (its callback is not called).
    void Restore(const std::vector<std::pair<std::string, std::string>>& storeIdToPromotionId,
                 RestoreCallback callback);
    // Nothing to refresh on this platform.
    void RefreshReceiptIOS() {}

    bool IsInitialized() const { return isInitialized_; }
    bool IsRestoreInProcess() const { return isRestoreInProcess_; }
    const IAPConfig& Config() const { return config_; }

    // Set by each game scene; may be null between scenes.
    IPurchaseProcessor* PurchaseProcessor = nullptr;
    IPurchaseCacher* PurchaseCacher = nullptr;
    // Delivered purchases in the store's order; only the game purchase manager removes entries.
    std::vector<PurchaseData> PurchasesForProcessing;

    platform::reactive::Event<>& InitializationComplete() { return initializationComplete_; }
    platform::reactive::Event<platform::sdk::InitializationFailureReason>& InitializationFailed() {
        return initializationFailed_;
    }
    // Store product id, reason, transaction id.
    platform::reactive::Event<std::string, platform::sdk::PurchaseFailureReason, std::string>&
    PurchaseFailed() {
        return purchaseFailed_;
    }
    // Store product id, reason text.
    platform::reactive::Event<std::string, std::string>& InvalidPurchase() { return invalidPurchase_; }
    platform::reactive::Event<platform::sdk::StoreProduct>& DeferredPurchase() { return deferredPurchase_; }
    platform::reactive::Event<std::string>& ReceiptRefreshed() { return receiptRefreshed_; }

    // IStoreListener
    void OnInitialized() override;
    void OnInitializeFailed(platform::sdk::InitializationFailureReason reason,
                            const std::optional<std::string>& message) override;
    platform::sdk::PurchaseProcessingResult ProcessPurchase(
        const platform::sdk::StoreProduct& product) override;
    void OnPurchaseFailed(const platform::sdk::StoreProduct& product,
                          platform::sdk::PurchaseFailureReason reason) override;
    void OnDeferredPurchase(const platform::sdk::StoreProduct& product) override;

private:
    void SendPurchaseEvent(const char* name, const std::string& storeId, const std::string& transactionId,
                           const std::string& id, const std::string& contentId);
    void Report(std::string reason);
    void Confirm(const platform::sdk::StoreProduct& product, const std::string& transactionId);

    platform::sdk::IStore& store_;
    analytics::IAnalytics& analytics_;
    common::ErrorReporter& errors_;
    IAPConfig config_;
    std::vector<platform::sdk::ProductDefinition> definitions_;
    bool isInitialized_ = false;
    bool isRestoreInProcess_ = false;

    platform::reactive::Event<> initializationComplete_;
    platform::reactive::Event<platform::sdk::InitializationFailureReason> initializationFailed_;
    platform::reactive::Event<std::string, platform::sdk::PurchaseFailureReason, std::string> purchaseFailed_;
    platform::reactive::Event<std::string, std::string> invalidPurchase_;
    platform::reactive::Event<platform::sdk::StoreProduct> deferredPurchase_;
    platform::reactive::Event<std::string> receiptRefreshed_;
};

}  // namespace tobrins::shop
