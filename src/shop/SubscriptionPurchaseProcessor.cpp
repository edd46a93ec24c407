/*
 * Starts subscription purchases only when neither the plan nor an overlapping one is active or
 * waiting, and publishes those that are paid. The check combines two sources, the store's
 * subscription info and the player's saved purchase cache, with the plan groups from the config.
 * Renewals arrive on a separate stream, which is passed on once Initialize has run.
 */
#include "shop/SubscriptionPurchaseProcessor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/log/Logger.h"
#include "shop/IAPConfig.h"
#include "shop/IAPManager.h"
#include "shop/PruvoPurchaseProcessorName.h"

namespace tobrins::shop {

// The references are kept, not copied, so what they refer to must outlive the processor. The
// renewal stream is only stored here; subscribing waits for Initialize.
SubscriptionPurchaseProcessor::SubscriptionPurchaseProcessor(
    IPurchaseStarter& manager, platform::reactive::Event<bool>& applicationPause, IScreenBlackout& blackout,
    IAPManager& store, const IAPConfig& config, userdata::IUserDataProxy<userdata::IAPData>& purchases,
    platform::reactive::Observable<std::string> autoRenewSuccess)
    : AbstractPurchaseProcessor(manager, applicationPause, blackout),
      store_(store),
      config_(config),
      purchases_(purchases),
      managerAutoRenewSuccess_(std::move(autoRenewSuccess)) {}

std::string SubscriptionPurchaseProcessor::Name() const {
    return ToString(PruvoPurchaseProcessorName::Subscription);
}

// Until this runs, no renewal reaches autoRenewed_. The handler captures this, so the subscription
// goes into Disposables and must be disposed of before the processor is destroyed.
void SubscriptionPurchaseProcessor::Initialize() {
    AbstractPurchaseProcessor::Initialize();
    Disposables().Add(managerAutoRenewSuccess_.Subscribe(
        [this](const std::string& storeId) { autoRenewed_.OnNext(storeId); }));
}

// The check goes by productId, which is passed to Buy as its last argument, the definition id;
// promotionId takes the product id's place there. The result is settled before Buy runs, so
// Success tells that the purchase was allowed and handed on, not how it ended.
SubscriptionInitializeBuyResult SubscriptionPurchaseProcessor::TryBuy(const std::string& promotionId,
                                                                      const std::string& contentId,
                                                                      const std::string& productId,
                                                                      common::ProductType type) {
    SubscriptionInitializeBuyResult result = SubscriptionInitializeBuyResult::None;
    if (CanBuyThisSubscription(productId, result)) {
        Buy(type, Name(), promotionId, contentId, productId);
    } else {
        platform::log::Logger::Warning(
            "Cannot buy cause of this sub or same sub with different plan is already active!");
    }
    return result;
}

// Sets the result on every path. The plan itself is tested first, so when both it and a sibling
// are active the answer is the first failure, not the one about another plan.
bool SubscriptionPurchaseProcessor::CanBuyThisSubscription(const std::string& subscriptionProductId,
                                                           SubscriptionInitializeBuyResult& result) const {
    if (IsSubscriptionBoughtOrInProgress(subscriptionProductId)) {
        result = SubscriptionInitializeBuyResult::FailedCauseAlreadyBoughtOrInProgress;
        return false;
    }
    // A plan may be in several groups, so the search does not stop at the first one that has it.
    // With a group of monthly and yearly, asking for yearly while monthly is active fails as
    // another plan; a plan in no group conflicts only with itself.
    for (const std::vector<std::string>& group : config_.OverlappingProducts) {
        if (std::find(group.begin(), group.end(), subscriptionProductId) == group.end()) {
            continue;
        }
        for (const std::string& other : group) {
            if (other != subscriptionProductId && IsSubscriptionBoughtOrInProgress(other)) {
                result = SubscriptionInitializeBuyResult::FailedCauseAnotherPlanAlreadyBoughtOrInProgress;
                return false;
            }
        }
    }
    result = SubscriptionInitializeBuyResult::Success;
    return true;
}

bool SubscriptionPurchaseProcessor::CanBuyThisSubscription(const std::string& subscriptionProductId) const {
    SubscriptionInitializeBuyResult result = SubscriptionInitializeBuyResult::None;
    return CanBuyThisSubscription(subscriptionProductId, result);
}

// The store is asked first and the saved cache second, so a purchase that the store does not yet
// show as subscribed still blocks a second one. An answer from the store that is not a clear True
// does not settle the matter; the cache then decides.
bool SubscriptionPurchaseProcessor::IsSubscriptionBoughtOrInProgress(
    const std::string& subscriptionProductId) const {
    platform::sdk::SubscriptionInfo info;
    // The info is read only when the call reports that it filled it in.
    if (TryGetSubscriptionInfo(subscriptionProductId, info) &&
        info.IsSubscribed == platform::sdk::StoreFlag::True) {
        return true;
    }
    return IsSubscriptionExistsInPurchaseCache(subscriptionProductId);
}

bool SubscriptionPurchaseProcessor::TryGetSubscriptionInfo(const std::string& subscriptionProductId,
                                                           platform::sdk::SubscriptionInfo& info) const {
    return store_.GetSubscriptionInfo(subscriptionProductId, info);
}

bool SubscriptionPurchaseProcessor::IsSubscriptionExistsInPurchaseCache(const std::string& productId) const {
    return purchases_.ReadOnly().PurchaseCache().contains(productId);
}

// The product id is the value of each transaction entry, not its key, so this scans them all
// instead of looking one up. It tells about past successes and plays no part in whether a plan can
// be bought now.
bool SubscriptionPurchaseProcessor::HasTheProductBeenPurchasedPreviously(const std::string& productId) const {
    const auto& transactions = purchases_.ReadOnly().SuccessTransactions();
    return std::any_of(transactions.begin(), transactions.end(),
                       [&productId](const auto& entry) { return entry.second == productId; });
}

bool SubscriptionPurchaseProcessor::TryGetProductWithId(const std::string& productId,
                                                        platform::sdk::StoreProduct& product) const {
    return store_.TryGetProductWithId(productId, product);
}

// The pointer leads into the config's own table, so it must not be kept beyond the life of that
// entry; null means the config has no such product.
const IAPProduct* SubscriptionPurchaseProcessor::TryGetIAPProduct(const std::string& productId) const {
    const auto found = config_.AllProducts.find(productId);
    return found != config_.AllProducts.end() ? &found->second : nullptr;
}

bool SubscriptionPurchaseProcessor::IsStoreInitialized() const {
    return store_.IsInitialized();
}

// Gives nothing itself: subscribers get the purchase during OnNext, and the finished task then
// reports true whatever they did with it.
platform::task::Task<bool> SubscriptionPurchaseProcessor::ProcessPurchase(PurchaseInfo info) {
    purchased_.OnNext(std::move(info));
    return platform::task::Task<bool>::FromResult(true);
}

}  // namespace tobrins::shop
