#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdsData.h"
#include "platform/reactive/Subject.h"
#include "ui/popup/chestinfo/ChestInfoSources.h"
#include "ui/popup/shop/IShopBuyItemPopupController.h"

namespace tobrins::ads {
class AdSkipSignal;
class IImpressions;
class INoAdsService;
class IRewardedAdService;
}  // namespace tobrins::ads
namespace tobrins::balance {
class FreeChestInfo;
}
namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::config {
class ChestsConfig;
}
namespace tobrins::meta::rewards {
class ResourceUtility;
}
namespace tobrins::shop {
class PurchaseController;
}
namespace tobrins::ui::shop {
class ShopUtilities;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::shop {

class BuyChestPopupProvider;
class BuyResourcePopupProvider;
class BuyTimePotionPopupProvider;

// The shop's buy popups: a chest (paid, or the free chest of the queue, which may want a rewarded
// ad), a time potion, an elixir or crystal pack and a reward its caller pays. One controller per
// request; every subscription ends with its popup.
class ShopBuyItemPopupController : public IShopBuyItemPopupController,
                                   public std::enable_shared_from_this<ShopBuyItemPopupController> {
public:
    // Everything is the scene's and outlives the popups.
    struct Services {
        PopupController* Popups = nullptr;
        tobrins::shop::PurchaseController* Purchases = nullptr;
        ui::shop::ShopUtilities* Utilities = nullptr;
        const meta::rewards::ResourceUtility* Resources = nullptr;
        balance::FreeChestInfo* FreeChests = nullptr;
        // The free time potions left per shop slot.
        std::function<std::int32_t(const std::string& slotId)> FreeTimeAccelerations;
        // The chests' names and contents.
        chestinfo::ChestInfoSources Chests;
        std::shared_ptr<const tobrins::common::ISpriteProvider> Sprites;
        tobrins::ads::IRewardedAdService* RewardedAds = nullptr;
        tobrins::ads::INoAdsService* NoAds = nullptr;
        tobrins::ads::IImpressions* Impressions = nullptr;
        tobrins::ads::AdSkipSignal* AdSkip = nullptr;
        // An ad skipped because the player owns no-ads, counted as watched in the ad statistics.
        std::function<void()> CountSkippedAd;
    };

    explicit ShopBuyItemPopupController(Services services);
    ~ShopBuyItemPopupController() override;

    platform::reactive::Observable<platform::reactive::Unit> SuccessfulPurchased() const override {
        return successfulPurchased_.AsObservable();
    }
    platform::task::Task<> ShowChestBuyPopup(tobrins::shop::ChestBuyData chestBuyData, BuyCallback buy = {},
                                             CantBuyCallback cantBuy = {}) override;
    platform::task::Task<> ShowResourceBuyPopup(
        std::string slotId, const config::ShopTimeAccelerationPotionConfig& config) override;
    platform::task::Task<> ShowResourceBuyPopup(std::string slotId,
                                                const config::ShopElixirConfig& config) override;
    platform::task::Task<> ShowResourceBuyPopup(std::string slotId,
                                                const config::ShopCrystalConfig& config) override;
    platform::task::Task<> ShowResourceBuyPopup(config::UniversalRewardType priceType,
                                                platform::numeric::BigInteger priceAmount,
                                                config::RewardViewInfoService::ViewData reward,
                                                BuyCallback buy, CantBuyCallback cantBuy) override;

    // Whether a chest purchase of this controller is under way (its rewarded ad included).
    bool IsChestPurchaseInProgress() const { return chestPurchaseInProgress_; }

private:
    platform::task::Task<> OnChestBuy(tobrins::shop::ChestBuyData chestBuyData, BuyChestPopupProvider* popup);

    Services services_;
    tobrins::ads::AdsData adRequest_;
    platform::reactive::Subject<platform::reactive::Unit> successfulPurchased_;
    bool chestPurchaseInProgress_ = false;
};

}  // namespace tobrins::ui::popup::shop
