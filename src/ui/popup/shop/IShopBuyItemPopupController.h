#pragma once

#include <functional>
#include <string>

#include "config/RewardViewInfoService.h"
#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "shop/ChestBuyData.h"

namespace tobrins::config {
struct ShopCrystalConfig;
struct ShopElixirConfig;
struct ShopTimeAccelerationPotionConfig;
}  // namespace tobrins::config

namespace tobrins::ui::popup::shop {

// The confirmation popups of the shop's purchases paid with gems or another in-game resource. Each
// show completes once its popup is filled and wired; the popup then lives on its own. A player who
// cannot pay is offered gems, or the missing amount goes to the caller's can't-buy callback.
class IShopBuyItemPopupController {
public:
    using BuyCallback = std::function<void()>;
    // The amount of the price resource still missing.
    using CantBuyCallback = std::function<void(const platform::numeric::BigInteger& missing)>;

    virtual ~IShopBuyItemPopupController() = default;
    IShopBuyItemPopupController(const IShopBuyItemPopupController&) = delete;
    IShopBuyItemPopupController& operator=(const IShopBuyItemPopupController&) = delete;

    // Once for every elixir or crystal pack bought.
    virtual platform::reactive::Observable<platform::reactive::Unit> SuccessfulPurchased() const = 0;
    // A paid chest or the free chest at the head of the queue. Without a buy callback the chest is
    // bought here; without a can't-buy callback gems are offered.
    virtual platform::task::Task<> ShowChestBuyPopup(tobrins::shop::ChestBuyData chestBuyData,
                                                     BuyCallback buy = {}, CantBuyCallback cantBuy = {}) = 0;
    // The configs are the mode's own (the purchase finds its slot by them) and outlive the popup.
    virtual platform::task::Task<> ShowResourceBuyPopup(
        std::string slotId, const config::ShopTimeAccelerationPotionConfig& config) = 0;
    virtual platform::task::Task<> ShowResourceBuyPopup(std::string slotId,
                                                        const config::ShopElixirConfig& config) = 0;
    virtual platform::task::Task<> ShowResourceBuyPopup(std::string slotId,
                                                        const config::ShopCrystalConfig& config) = 0;
    // A reward the caller pays itself: both callbacks are required.
    virtual platform::task::Task<> ShowResourceBuyPopup(config::UniversalRewardType priceType,
                                                        platform::numeric::BigInteger priceAmount,
                                                        config::RewardViewInfoService::ViewData reward,
                                                        BuyCallback buy, CantBuyCallback cantBuy) = 0;

protected:
    IShopBuyItemPopupController() = default;
};

}  // namespace tobrins::ui::popup::shop
