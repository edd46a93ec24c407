/*
 * Sells gem packs: HandleIapBuy starts a purchase under this processor's name, and ProcessPurchase
 * later pays the pack out and tells its subscribers.
 */
#include "shop/ShopPurchaseProcessor.h"

#include <utility>

#include "balance/GemsInfoProvider.h"
#include "config/ShopGemConfig.h"
#include "meta/rewards/ResourceGiver.h"
#include "shop/IPurchaseStarter.h"
#include "shop/PruvoPurchaseProcessorName.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::shop {

ShopPurchaseProcessor::ShopPurchaseProcessor(IPurchaseStarter& manager,
                                             platform::reactive::Event<bool>& applicationPause,
                                             IScreenBlackout& blackout, balance::GemsInfoProvider& gems,
                                             meta::rewards::ResourceGiver& giver)
    : AbstractPurchaseProcessor(manager, applicationPause, blackout), gems_(gems), giver_(giver) {}

std::string ShopPurchaseProcessor::Name() const {
    return ToString(PruvoPurchaseProcessorName::Shop);
}

void ShopPurchaseProcessor::HandleIapBuy(const std::string& productId, const std::string& contentId,
                                         const std::string& definitionId, Payout payout,
                                         std::function<void()> onSuccess, std::function<void()> onFail) {
    // Overwrites whatever processor the caller filled in, so the payout always carries this
    // processor's name.
    payout.Processor = Name();
    Manager().TryInitiatePurchaseWithId(productId, contentId, definitionId, payout, std::move(onSuccess),
                                        std::move(onFail));
}

platform::task::Task<bool> ShopPurchaseProcessor::ProcessPurchase(PurchaseInfo info) {
    // The pack is looked up by slot id at payout, so the amount is the one the provider gives
    // then, not one remembered from the start of the purchase.
    const config::ShopGemConfig pack = gems_.Item(info.Id);
    userdata::ResourceGiverData gems;
    gems.Amount = platform::numeric::BigInteger(pack.Amount);
    gems.Source = "shop";
    giver_.GiveHard(gems);
    // Published after the gems are given, so subscribers see the popup request once the payment
    // has been made.
    rewardPopupRequested_.OnNext(gems.Amount);
    gems_.OnGemsSlotPurchased(info.Id);
    // Must stay last among the uses of info: moving it earlier could leave the slot id empty for
    // the calls above.
    purchased_.OnNext(std::move(info));
    return platform::task::Task<bool>::FromResult(true);
}

}  // namespace tobrins::shop
