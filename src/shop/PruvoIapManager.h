#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/EventType.h"
#include "config/ConesPremiumConfig.h"
#include "config/ShopGemConfig.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/sdk/StoreTypes.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "shop/IAPProduct.h"
#include "shop/IPurchaseCacher.h"
#include "shop/IPurchaseProcessor.h"
#include "shop/IPurchaseStarter.h"
#include "shop/ProcessPurchaseResult.h"
#include "shop/PurchaseData.h"
#include "shop/PurchaseInfo.h"
#include "userdata/IAPData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::analytics {
class IAnalytics;
}
namespace tobrins::common {
class ErrorReporter;
class IInternetReachability;
}  // namespace tobrins::common
namespace tobrins::userdata {
struct PurchaseCacheData;
}  // namespace tobrins::userdata

namespace tobrins::shop {

class IAPManager;
class IScreenBlackout;

// The game's side of real-money purchases in one scene: starts them with a cache entry that says
// who pays them out and in which mode ("iap.json"), works the store's delivered purchases off one
// at a time in a loop, dispatches each paid one to the processor of its name, and records it.
//
// A purchase is confirmed to the store only once its payout and its success record are on disk,
// and a transaction recorded before is confirmed without paying again, so a kill at any point
// neither pays twice nor loses goods. A purchase the processor declines stays unconfirmed and keeps
// its cache entry for the store's next delivery.
class PruvoIapManager final : public IPurchaseProcessor, public IPurchaseCacher, public IPurchaseStarter {
public:
    static constexpr std::int64_t CacheLifetimeSeconds = 121 * 3600;
    static constexpr double RetryIntervalSeconds = 8.0;
    static constexpr double IdleWaitSeconds = 0.15;
    static constexpr std::size_t MaxUpdatedReceipts = 10;

    // Everything outlives the manager.
    struct Services {
        IAPManager* Store = nullptr;
        // Complete record types: the proxy's read-only view depends on them.
        userdata::IUserDataProxy<userdata::IAPData>* IAPData = nullptr;
        userdata::IUserDataProxy<userdata::StatisticsData>* Statistics = nullptr;
        const common::IInternetReachability* Connection = nullptr;
        IScreenBlackout* Blackout = nullptr;
        analytics::IAnalytics* Analytics = nullptr;
        common::ErrorReporter* Errors = nullptr;
        // The reload service's IsReloading.
        std::function<bool()> IsReloading;
        // EventServiceHelper::IsEventEndedOrNotExists.
        std::function<bool(const std::string& eventId)> IsEventEndedOrNotExists;
        // GemsInfoProvider::AllGems.
        std::function<std::vector<config::ShopGemConfig>()> AllGems;
        // The price of the promotion content sold under the store id; none when none is.
        std::function<std::optional<float>(const std::string& offerId)> PromotionPrice;
        // The ids of the promotion contents sold, for the error of an unknown offer.
        std::function<std::vector<std::string>()> PromotionOfferIds;
        const config::ConesPremiumConfigs* ConesPremiums = nullptr;
        // Read at each price lookup: the running cones line decides it.
        std::function<bool()> IsConesLogicWithPremium;
        // Shows the no-internet popup; not awaited.
        std::function<void()> ShowNoInternet;
        // Writes every record of the player (global and mode) now; true when all are on disk.
        std::function<bool()> ForceSaveAll;
    };

    explicit PruvoIapManager(Services services);
    ~PruvoIapManager() override;
    PruvoIapManager(const PruvoIapManager&) = delete;
    PruvoIapManager& operator=(const PruvoIapManager&) = delete;

    // Becomes the store layer's processor and cacher, subscribes to its events and drops cache
    // entries that can no longer be paid out.
    void Initialize();
    void Dispose();

    std::string Name() const override;
    void RegisterProcessor(IPurchaseProcessor& processor) override;
    void TryInitiatePurchaseWithId(const std::string& productId, const std::string& contentId,
                                   const std::string& definitionId, const Payout& payout,
                                   std::function<void()> onSuccess, std::function<void()> onFail) override;
    // Dispatches a paid purchase to the processor its cache entry named.
    platform::task::Task<bool> ProcessPurchase(PurchaseInfo info) override;

    void AddSuccessTransaction(const std::string& transactionId, const std::string& productId) override;
    bool IsTransactionRecorded(const std::string& transactionId) const override;
    bool ForceSavePayout() override;

    // Starts the loop that works the delivered purchases off; it runs until Dispose.
    void StartProcessPendingPurchases();
    void Restore(const std::vector<std::pair<std::string, std::string>>& storeIdToPromotionId,
                 std::function<void(bool, const PurchaseInfo&)> callback);

    std::string GetIAPPriceForItem(const std::string& definitionId) override;
    // US dollars of the offer; 0, with an error line, for an offer nothing sells.
    float GetPrice(const std::string& offerId) const;
    bool TryGetIAPProduct(const std::string& definitionId, platform::sdk::StoreProduct& product);
    IAPManager& NativeIAPManager() const { return *services_.Store; }

    platform::reactive::Observable<platform::reactive::Unit> CacheDataChanged() const {
        return cacheDataChanged_;
    }
    platform::reactive::Observable<std::string> AddSuccessTransactionStream() const { return addSuccess_; }
    platform::reactive::Observable<platform::reactive::Unit> PurchaseAttempted() const {
        return purchaseAttempted_;
    }
    platform::reactive::Observable<std::string> AutoRenewSuccessStream() const { return autoRenewSuccess_; }
    platform::reactive::Observable<PurchaseInfo> BeforeProcessPurchase() const { return beforeProcess_; }

private:
    enum class Step { Done, Waiting };

    platform::task::Task<> PendingLoop(platform::task::CancellationToken token);
    platform::task::Task<Step> ProcessPending(PurchaseData data);
    platform::task::Task<> PayOut(PurchaseData data, userdata::PurchaseCacheData entry,
                                  common::EventType mode);
    const userdata::PurchaseCacheData* ReadyEntry(const std::string& storeId, common::EventType& mode) const;
    bool IsThrottled(const std::string& storeId) const;

    void RecordEntry(const std::string& productId, const std::string& contentId,
                     const std::string& definitionId, const Payout& payout);
    void CleanCache();
    // Drops the cache entry of the store id kept for that mode; true when there was one.
    bool DropEntry(const std::string& storeId, common::EventType mode);
    void RemoveFromProcessing(const std::string& transactionId);

    void OnPurchaseFailed(const std::string& storeId, platform::sdk::PurchaseFailureReason reason,
                          const std::string& transactionId);
    void OnDeferredPurchase(const platform::sdk::StoreProduct& product);
    void OnInvalidPurchase(const std::string& storeId, const std::string& reason);
    void OnReceiptRefreshed(const std::string& receipt);

    void SendPayoutCache(const std::string& status, const std::string& source, const std::string& offerId,
                         const std::string& transactionId, const std::string& contentId);
    void Report(std::string reason) const;
    bool IsReachable() const;

    Services services_;
    std::map<std::string, IPurchaseProcessor*> processors_;
    // Store id -> realtime seconds of the last attempt to process it.
    std::map<std::string, double> lastAttempt_;
    platform::task::CancellationTokenSource loopStop_;
    platform::task::Task<> loop_;
    bool initialized_ = false;

    platform::reactive::Event<std::string, platform::sdk::PurchaseFailureReason, std::string>::Token
        failedToken_ = 0;
    platform::reactive::Event<platform::sdk::StoreProduct>::Token deferredToken_ = 0;
    platform::reactive::Event<std::string, std::string>::Token invalidToken_ = 0;
    platform::reactive::Event<std::string>::Token receiptToken_ = 0;

    platform::reactive::Subject<platform::reactive::Unit> cacheDataChanged_;
    platform::reactive::Subject<std::string> addSuccess_;
    platform::reactive::Subject<platform::reactive::Unit> purchaseAttempted_;
    platform::reactive::Subject<std::string> autoRenewSuccess_;
    platform::reactive::Subject<PurchaseInfo> beforeProcess_;
};

}  // namespace tobrins::shop
