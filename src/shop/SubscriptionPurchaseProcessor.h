#pragma once

#include <string>

#include "common/ProductType.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/sdk/StoreTypes.h"
#include "platform/task/Task.h"
#include "shop/AbstractPurchaseProcessor.h"
#include "shop/IAPProduct.h"
#include "shop/PurchaseInfo.h"
#include "shop/SubscriptionInitializeBuyResult.h"
#include "userdata/IAPData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::shop {

class IAPConfig;
class IAPManager;

// The VIP subscription's plans: whether one may be bought (one plan of an overlap group at a
// time), its purchase start, and what the store and the purchase ledger know about it. A paid plan
// is handed on to the subscription service on PurchasedStream.
class SubscriptionPurchaseProcessor final : public AbstractPurchaseProcessor {
public:
    // store: the store layer; config: the purchase catalogue; purchases: "iap.json" (its purchase
    // cache and success transactions); autoRenewSuccess: the purchase manager's store ids of
    // renewals that arrived without a purchase start. All outlive the processor.
    SubscriptionPurchaseProcessor(IPurchaseStarter& manager,
                                  platform::reactive::Event<bool>& applicationPause,
                                  IScreenBlackout& blackout, IAPManager& store, const IAPConfig& config,
                                  userdata::IUserDataProxy<userdata::IAPData>& purchases,
                                  platform::reactive::Observable<std::string> autoRenewSuccess);

    std::string Name() const override;
    // Registers with the manager and forwards the manager's renewals to AutoRenewSuccessStream.
    void Initialize() override;

    SubscriptionInitializeBuyResult TryBuy(const std::string& promotionId, const std::string& contentId,
                                           const std::string& productId, common::ProductType type);
    bool CanBuyThisSubscription(const std::string& subscriptionProductId,
                                SubscriptionInitializeBuyResult& result) const;
    bool CanBuyThisSubscription(const std::string& subscriptionProductId) const;
    // The store says it is subscribed or, failing that, its purchase is under way.
    bool IsSubscriptionBoughtOrInProgress(const std::string& subscriptionProductId) const;
    bool TryGetSubscriptionInfo(const std::string& subscriptionProductId,
                                platform::sdk::SubscriptionInfo& info) const;
    bool IsSubscriptionExistsInPurchaseCache(const std::string& productId) const;
    // Some paid-out transaction was of this store id.
    bool HasTheProductBeenPurchasedPreviously(const std::string& productId) const;
    bool TryGetProductWithId(const std::string& productId, platform::sdk::StoreProduct& product) const;
    // The catalogue's product of the store id; null when it sells none.
    const IAPProduct* TryGetIAPProduct(const std::string& productId) const;
    bool IsStoreInitialized() const;

    // Hands the paid plan on to PurchasedStream.
    platform::task::Task<bool> ProcessPurchase(PurchaseInfo info) override;

    platform::reactive::Observable<PurchaseInfo> PurchasedStream() const { return purchased_; }
    platform::reactive::Observable<std::string> AutoRenewSuccessStream() const { return autoRenewed_; }

private:
    IAPManager& store_;
    const IAPConfig& config_;
    userdata::IUserDataProxy<userdata::IAPData>& purchases_;
    platform::reactive::Observable<std::string> managerAutoRenewSuccess_;
    platform::reactive::Subject<PurchaseInfo> purchased_;
    platform::reactive::Subject<std::string> autoRenewed_;
};

}  // namespace tobrins::shop
