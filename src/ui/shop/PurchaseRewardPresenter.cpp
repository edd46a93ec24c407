#include "ui/shop/PurchaseRewardPresenter.h"

#include <vector>

#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"
#include "shop/ShopPurchaseProcessor.h"
#include "ui/popup/rewards/RewardItem.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/rewards/RewardSystem.h"

namespace tobrins::ui::shop {

PurchaseRewardPresenter::PurchaseRewardPresenter(tobrins::shop::ShopPurchaseProcessor& processor,
                                                 rewards::RewardSystem& rewards,
                                                 const popup::rewards::RewardViewCreator& views)
    : processor_(processor), rewards_(rewards), views_(views) {}

PurchaseRewardPresenter::~PurchaseRewardPresenter() {
    Dispose();
}

void PurchaseRewardPresenter::Initialize() {
    subscriptions_.Add(
        processor_.RewardPopupRequested().Subscribe([this](const platform::numeric::BigInteger& gems) {
            rewards_.ShowRewardPopup(std::vector<popup::rewards::RewardItem>{
                views_.CreateResourceItem(gems, GemIconSprite, config::UniversalRewardType::Gem)});
        }));
}

void PurchaseRewardPresenter::Dispose() {
    subscriptions_.Clear();
}

}  // namespace tobrins::ui::shop
