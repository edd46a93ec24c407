#pragma once

#include <memory>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/task/Task.h"
#include "promotions/PromotionViewData.h"
#include "shop/PromotionsPurchaseProcessor.h"
#include "ui/popup/rewards/RewardItem.h"

namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::popup::rewards {
class RewardViewCreator;
}
namespace tobrins::ui::promotions {
class IPromotionView;
}
namespace tobrins::ui::rewards {
class ChestService;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::shop {

// The offers' side of the promotions' processor: hands the price presses of every offer popup or
// window that opens to the processor (for as long as the view lives), asks for the gem
// confirmation, and shows what each payout gave in the purchase reward popup.
class PromotionsPurchasePresenter final : public platform::reactive::IDisposable {
public:
    // All are the scene's and outlive the presenter.
    PromotionsPurchasePresenter(tobrins::shop::PromotionsPurchaseProcessor& processor,
                                popup::PopupController& popups, window::WindowController& windows,
                                const popup::rewards::RewardViewCreator& views,
                                rewards::ChestService& chests);
    ~PromotionsPurchasePresenter() override;
    PromotionsPurchasePresenter(const PromotionsPurchasePresenter&) = delete;
    PromotionsPurchasePresenter& operator=(const PromotionsPurchasePresenter&) = delete;

    void Initialize();
    void Dispose() override;

    // The confirmation popup before an offer is paid with gems: true on its confirm button, false
    // when it closed otherwise or could not open.
    platform::task::Task<bool> ConfirmGemPurchase(tobrins::promotions::PromotionViewData data);

    // The reward popup's items of a payout, in order.
    static std::vector<popup::rewards::RewardItem> Items(
        const tobrins::shop::PromotionRewardsPresentation& shown,
        const popup::rewards::RewardViewCreator& views);

private:
    void OnPromotionViewShowed(promotions::IPromotionView& view);
    platform::task::Task<> Show(tobrins::shop::PromotionRewardsPresentation shown);

    tobrins::shop::PromotionsPurchaseProcessor& processor_;
    popup::PopupController& popups_;
    window::WindowController& windows_;
    const popup::rewards::RewardViewCreator& views_;
    rewards::ChestService& chests_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::ui::shop
