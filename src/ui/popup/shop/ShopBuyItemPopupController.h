#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdsData.h"
#include "config/ChestState.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/chestinfo/ChestInfoSources.h"
#include "ui/popup/shop/BuyChestPopupProvider.h"
#include "ui/popup/shop/BuyTimePotionPopupProvider.h"
#include "ui/popup/shop/IShopBuyItemPopupController.h"
#include "userdata/NextFreeChest.h"

namespace tobrins::ads {
class AdSkipSignal;
class IImpressions;
class INoAdsService;
class IRewardedAdService;
}  // namespace tobrins::ads
namespace tobrins::balance {
class FreeChestInfo;
class FreeTimeAccelerationInfo;
}  // namespace tobrins::balance
namespace tobrins::config {
class ChestsConfig;
}
namespace tobrins::meta::rewards {
class ResourceUtility;
}
namespace tobrins::shop {
class PurchaseController;
}
namespace tobrins::userdata {
class IReadOnlyResource;
}
namespace tobrins::ui::shop {
class ShopUtilities;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::shop {

// The shop's buy popups: a chest (paid, or the free chest of the queue, which may want a rewarded
// ad), a time potion, an elixir or crystal pack and a reward its caller pays. One controller per
// request; every subscription ends with its popup.
class ShopBuyItemPopupController : public IShopBuyItemPopupController,
                                   public std::enable_shared_from_this<ShopBuyItemPopupController> {
public:
    // The free chests' queue as the popups follow it.
    struct FreeChestState {
        platform::reactive::ReadOnlyReactiveProperty<userdata::NextFreeChest> NextFreeChest;
        platform::reactive::ReadOnlyReactiveProperty<bool> IsFreeChestAvailable;
        platform::reactive::ReadOnlyReactiveProperty<bool> IsAdChestAvailable;
        platform::reactive::ReadOnlyReactiveProperty<std::int64_t> TimeUntilNextAvailableChest;
    };
    static FreeChestState FreeChestsOf(const balance::FreeChestInfo& info);

    // Everything is the scene's and outlives the popups.
    struct Services {
        PopupController* Popups = nullptr;
        tobrins::shop::PurchaseController* Purchases = nullptr;
        ui::shop::ShopUtilities* Utilities = nullptr;
        const meta::rewards::ResourceUtility* Resources = nullptr;
        // None: no free chests in this scene.
        std::optional<FreeChestState> FreeChests;
        // The free time potions left per shop slot.
        balance::FreeTimeAccelerationInfo* FreeTimeAccelerations = nullptr;
        // The chests' names and contents.
        chestinfo::ChestInfoSources Chests;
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
    // None, logged, for a kind the player's records do not hold.
    const userdata::IReadOnlyResource* ResourceOf(config::UniversalRewardType type) const;
    BuyChestPopupProvider::SpecificViewData GetBuyChestData(
        const std::string& chestId, bool isFree, const std::optional<config::ChestState>& state) const;
    // The offer's price and the chest it shows now: for a free offer, the head of the queue.
    void FillChest(BuyChestPopupProvider& popup, const tobrins::shop::ChestBuyData& offer);
    // The potion's price, free uses and portrait as they are now.
    void FillPotion(BuyTimePotionPopupProvider& popup, const std::string& slotId,
                    const config::ShopTimeAccelerationPotionConfig& config);
    std::int32_t FreeUses(const std::string& slotId) const;
    platform::task::Task<> OnPotionBuy(platform::ui::ComponentRef<BuyTimePotionPopupProvider> view,
                                       std::string slotId,
                                       const config::ShopTimeAccelerationPotionConfig* potion);
    platform::task::Task<> OnChestBuy(tobrins::shop::ChestBuyData chestBuyData, BuyChestPopupProvider* popup);
    void OnChestBuyClose(bool isFreeChest);
    void OnAdChestAvailableChanged(bool available);
    platform::task::Task<> ShowPackPopup(std::string slotId, std::int32_t amount, std::int32_t priceInGems,
                                         std::string header, const char* namePrefix, std::string description,
                                         std::function<void()> purchase);
    void OfferGems(const platform::numeric::BigInteger& missing);

    Services services_;
    tobrins::ads::AdsData adRequest_;
    platform::reactive::Subject<platform::reactive::Unit> successfulPurchased_;
    bool chestPurchaseInProgress_ = false;
    bool adLoaded_ = false;
};

}  // namespace tobrins::ui::popup::shop
