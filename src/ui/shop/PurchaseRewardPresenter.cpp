/*
 * Turns payout signals into reward popups of one item each. Initialize subscribes to the
 * processor's gem requests and, given a VIP service, to its no-ads requests; each signal becomes
 * an item through the view creator and goes to the reward system. Dispose, which the destructor
 * also runs, ends the listening.
 */
#include "ui/shop/PurchaseRewardPresenter.h"

#include <vector>

#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"
#include "shop/ShopPurchaseProcessor.h"
#include "shop/VIPSubscriptionService.h"
#include "ui/popup/rewards/RewardItem.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/RewardSystem.h"

namespace tobrins::ui::shop {

PurchaseRewardPresenter::PurchaseRewardPresenter(tobrins::shop::ShopPurchaseProcessor& processor,
                                                 rewards::RewardSystem& rewards,
                                                 const popup::rewards::RewardViewCreator& views,
                                                 tobrins::shop::VIPSubscriptionService* vip)
    : processor_(processor), rewards_(rewards), views_(views), vip_(vip) {}

PurchaseRewardPresenter::~PurchaseRewardPresenter() {
    Dispose();
}

// Meant to be called once: a second call adds a second set of subscriptions, and one payout would
// show its popup twice.
void PurchaseRewardPresenter::Initialize() {
    // The handlers capture this, so their subscriptions are kept in subscriptions_, to be cleared
    // before the presenter is gone.
    subscriptions_.Add(
        processor_.RewardPopupRequested().Subscribe([this](const platform::numeric::BigInteger& gems) {
            rewards_.ShowRewardPopup(std::vector<popup::rewards::RewardItem>{
                views_.CreateResourceItem(gems, GemIconSprite, config::UniversalRewardType::Gem)});
        }));
    if (vip_ != nullptr) {
        // The no-ads of a VIP plan: one portrait without texts.
        subscriptions_.Add(vip_->NoAdsRewardPopupRequested().Subscribe([this] {
            rewards_.ShowRewardPopup(std::vector<popup::rewards::RewardItem>{
                views_.CreatePortraitItem(config::UniversalRewardType::NoAds, "",
                                          tobrins::shop::VIPSubscriptionService::NoAdsRewardIconKey, "")});
        }));
    }
}

void PurchaseRewardPresenter::Dispose() {
    subscriptions_.Clear();
}

}  // namespace tobrins::ui::shop
