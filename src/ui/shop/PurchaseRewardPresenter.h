#pragma once

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::shop {
class ShopPurchaseProcessor;
class VIPSubscriptionService;
}  // namespace tobrins::shop
namespace tobrins::ui::rewards {
class RewardSystem;
}
namespace tobrins::ui::popup::rewards {
class RewardViewCreator;
}

namespace tobrins::ui::shop {

// Shows the gem reward popup for each gem pack the shop's processor has paid out, and the no-ads
// reward popup of each VIP activation; the popups are not awaited by the purchase.
class PurchaseRewardPresenter final : public platform::reactive::IDisposable {
public:
    static constexpr const char* GemIconSprite = "gem_openchest_icon";

    // All are the scene's and outlive the presenter; without the VIP subscription only gem packs
    // are shown.
    PurchaseRewardPresenter(tobrins::shop::ShopPurchaseProcessor& processor, rewards::RewardSystem& rewards,
                            const popup::rewards::RewardViewCreator& views,
                            tobrins::shop::VIPSubscriptionService* vip = nullptr);
    ~PurchaseRewardPresenter() override;
    PurchaseRewardPresenter(const PurchaseRewardPresenter&) = delete;
    PurchaseRewardPresenter& operator=(const PurchaseRewardPresenter&) = delete;

    void Initialize();
    void Dispose() override;

private:
    tobrins::shop::ShopPurchaseProcessor& processor_;
    rewards::RewardSystem& rewards_;
    const popup::rewards::RewardViewCreator& views_;
    tobrins::shop::VIPSubscriptionService* vip_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::ui::shop
