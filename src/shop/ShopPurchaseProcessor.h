#pragma once

#include <functional>
#include <string>

#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "shop/AbstractPurchaseProcessor.h"
#include "shop/Payout.h"
#include "shop/PurchaseInfo.h"

namespace tobrins::balance {
class GemsInfoProvider;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
}

namespace tobrins::shop {

// The gem packs of the shop: pays the pack of the bought slot in gems, counts the slot in a running
// gem promotion and asks for the gem reward popup.
class ShopPurchaseProcessor final : public AbstractPurchaseProcessor {
public:
    // gems: the scene's gem packs on sale; giver pays them.
    ShopPurchaseProcessor(IPurchaseStarter& manager, platform::reactive::Event<bool>& applicationPause,
                          IScreenBlackout& blackout, balance::GemsInfoProvider& gems,
                          meta::rewards::ResourceGiver& giver);

    std::string Name() const override;
    // Starts the purchase as the shop window asks, without a screen lock: the window blacks the
    // screen out itself.
    void HandleIapBuy(const std::string& productId, const std::string& contentId,
                      const std::string& definitionId, Payout payout, std::function<void()> onSuccess,
                      std::function<void()> onFail);
    platform::task::Task<bool> ProcessPurchase(PurchaseInfo info) override;

    platform::reactive::Observable<PurchaseInfo> PurchasedStream() const { return purchased_; }
    // The gems paid by each purchase, for the view that shows the gem reward popup.
    platform::reactive::Observable<platform::numeric::BigInteger> RewardPopupRequested() const {
        return rewardPopupRequested_;
    }

private:
    balance::GemsInfoProvider& gems_;
    meta::rewards::ResourceGiver& giver_;
    platform::reactive::Subject<PurchaseInfo> purchased_;
    platform::reactive::Subject<platform::numeric::BigInteger> rewardPopupRequested_;
};

}  // namespace tobrins::shop
