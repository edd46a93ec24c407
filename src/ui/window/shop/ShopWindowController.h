#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/SoundType.h"
#include "config/ShopChestConfig.h"
#include "config/ShopCrystalConfig.h"
#include "config/ShopElixirConfig.h"
#include "config/ShopGemConfig.h"
#include "config/ShopTimeAccelerationPotionConfig.h"
#include "config/UniversalRewardType.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "shop/ChestBuyData.h"
#include "shop/ShopCategoryType.h"
#include "ui/window/WindowSource.h"
#include "ui/window/shop/ShopCategoryView.h"
#include "ui/window/shop/ShopChestItemViewProvider.h"
#include "ui/window/shop/ShopGemItemViewProvider.h"

namespace tobrins::ads {
class INoAdsService;
class OfferwallFacade;
struct OfferwallData;
}  // namespace tobrins::ads
namespace tobrins::balance {
class ChestContentInfoService;
class FreeChestInfo;
class FreeTimeAccelerationInfo;
class GemsInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::common {
class SecondTickerService;
}
namespace tobrins::config {
class ChestsConfig;
struct ShopConfig;
}  // namespace tobrins::config
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::input {
class PointerDevice;
}
namespace tobrins::promotions {
class IPromotionsViewService;
class PromotionsController;
}  // namespace tobrins::promotions
namespace tobrins::shop {
class IScreenBlackout;
class IShopAnalytics;
class PruvoIapManager;
class ShopPurchaseProcessor;
class VIPSubscriptionService;
}  // namespace tobrins::shop
namespace tobrins::ui::promotions {
class PromotionView;
}
namespace tobrins::userdata {
struct NextFreeChest;
}

namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::window::shop {

class ShopFreeChestItemViewProvider;
class ShopWindowProvider;

// Opens the shop window and fills it, one category after another: the offers, the chests, the
// time potions, the elixir and the gem packs (first while a gem promotion runs). It follows the
// game while the window is open (new offers, the free chest, the gem packs on sale, the
// offerwall) and starts the purchases its items are clicked for. One controller serves one
// opening; the window keeps it.
//
// Gem packs and offers are paid in real money only while ShopUtilities lets them (not near a live
// event's end); chests, potions and elixir are bought for gems in the buy popups.
//
// Show and ScrollToType are virtual so that the tests of the windows and popups that open the shop
// can stand in for it.
class ShopWindowController : public std::enable_shared_from_this<ShopWindowController> {
public:
    // The gem pack buttons stay locked at most this long after a purchase starts.
    static constexpr double BuyLockSeconds = 3.5;
    // Frames after a category is built before its layout is switched off, and frames a layout
    // stays on after a change.
    static constexpr int LayoutsOffFrames = 50;
    static constexpr int RelayoutFrames = 30;

    struct Services {
        WindowController& windows;
        // The mode's configs, which a reload fills anew in place.
        const config::ShopConfig& shop;
        const config::ChestsConfig& chests;
        balance::FreeChestInfo& freeChests;
        balance::FreeTimeAccelerationInfo& freeAccelerations;
        balance::GemsInfoProvider& gems;
        balance::ChestContentInfoService& chestContent;
        ads::INoAdsService& noAds;
        ads::OfferwallFacade& offerwall;
        tobrins::promotions::PromotionsController& promotions;
        tobrins::promotions::IPromotionsViewService& promotionViews;
        tobrins::common::SecondTickerService& secondTicker;
        tobrins::shop::IShopAnalytics& analytics;
        tobrins::shop::PruvoIapManager& iap;
        tobrins::shop::ShopPurchaseProcessor& shopPurchases;
        platform::reactive::Event<bool>& applicationPause;
        tobrins::shop::IScreenBlackout& blackout;
        // None where the game has no VIP subscription.
        tobrins::shop::VIPSubscriptionService* vip = nullptr;
        // The presses that close an offerwall banner's tooltip; none without pointer input.
        platform::input::PointerDevice* pointer = nullptr;

        // ShopUtilities::CanBuyWithRealMoney: false near a live event's end, after telling the
        // player so.
        std::function<bool()> canBuyWithRealMoney;
        // The buy popups (a new popup controller each): a chest; a time potion; an elixir or a
        // crystal pack, calling onBought once it was bought.
        std::function<void(const tobrins::shop::ChestBuyData&)> showChestBuyPopup;
        std::function<void(const std::string&, const config::ShopTimeAccelerationPotionConfig&)>
            showTimePotionBuyPopup;
        std::function<void(const std::string&, const config::ShopElixirConfig&,
                           std::function<void()> onBought)>
            showElixirBuyPopup;
        std::function<void(const std::string&, const config::ShopCrystalConfig&,
                           std::function<void()> onBought)>
            showCrystalBuyPopup;
        // The purchase reward popup with one item of the kind and amount bought.
        std::function<void(config::UniversalRewardType, std::int32_t)> showPurchasedItems;
        std::function<void(tobrins::common::SoundType)> playSound;
    };

    explicit ShopWindowController(Services services);
    virtual ~ShopWindowController();
    ShopWindowController(const ShopWindowController&) = delete;
    ShopWindowController& operator=(const ShopWindowController&) = delete;

    // Opens the shop; a calling view (a popup the shop was opened from) is hidden while the shop is
    // open, behind the HUD's go-back button. Completes once every category is built, or when the
    // window closed meanwhile.
    virtual platform::task::Task<> Show(WindowSource source, platform::engine::GameObject* callingView);
    // Scrolls the open window to the category; nothing when it has none of that type.
    virtual void ScrollToType(tobrins::shop::ShopCategoryType type);
    // True once every category is built; never false again.
    platform::reactive::ReadOnlyReactiveProperty<bool> IsShown() const { return isShown_.AsReadOnly(); }

    // The open window, none before it opened and once it is gone.
    ShopWindowProvider* Window() const;
    // The ids of the offers the window shows.
    const std::set<std::string>& ShownPromotions() const { return promo_; }

    // The category order: the chests, potions, elixir and gem packs, the gem packs first while a
    // timed gem promotion runs.
    static std::vector<tobrins::shop::ShopCategoryType> CategoryOrder(bool isGemPromotionActive);
    // A potion's duration in whole hours is shown in one unit, any other in two.
    static int PotionTimeUnits(std::int64_t acceleratedSeconds);

protected:
    // For the stand-ins of tests, which override Show and ScrollToType.
    ShopWindowController();

private:
    struct GemBuild;
    struct LockState;

    platform::task::Task<> BuildCategories(WindowSource source);
    platform::task::Task<> CreatePromotionsCategory();
    platform::task::Task<> CreateGemCategory();
    // The frame pattern of the chests, potions and elixir: the category, a frame, its items, a
    // frame, and its layout off a while later.
    platform::task::Task<> CreateItemCategory(
        tobrins::shop::ShopCategoryType type,
        std::function<void(ShopWindowProvider&, platform::engine::GameObject&)> fill);
    void FillChest(ShopWindowProvider& window, platform::engine::GameObject& items, WindowSource source);
    void FillTimePotion(ShopWindowProvider& window, platform::engine::GameObject& items);
    void FillElixir(ShopWindowProvider& window, platform::engine::GameObject& items);
    platform::task::Task<> TurnOffLayouts(tobrins::shop::ShopCategoryType type);
    platform::task::Task<> SetStateForAllLayouts();

    void CreatePromotion(const std::string& promotionId);
    void RemovePromotion(const std::string& promotionId);
    void TryRefillPromotions();
    void HidePromotionsCategoryIfRequired();
    void ReorderCategoriesIfRequired();

    ShopCategoryView::ViewData CreateGemsCategoryViewData() const;
    void CreateGemsItems(platform::engine::GameObject& parent);
    void CreateCrystalItems(platform::engine::GameObject& parent);
    ShopGemItemViewProvider::ViewData CreateViewData(const std::string& slotId,
                                                     const config::ShopGemConfig& config) const;
    void OnGemsInfoChanged();
    void OnGemClicked(const std::string& slotId, const config::ShopGemConfig& config,
                      const std::shared_ptr<GemBuild>& build);
    void LockBuyButtons(const std::shared_ptr<GemBuild>& build);

    void SetupChest(ShopChestItemViewProvider& item, const std::string& slotId,
                    const config::ShopChestConfig& slot, bool highlight);
    void SetupFreeChest(ShopFreeChestItemViewProvider& item);
    ShopChestItemViewProvider::ViewData GetShopChestItemViewData(const config::ShopChestConfig& slot,
                                                                 bool highlight) const;
    void OnNextFreeChestChanged(const userdata::NextFreeChest& next);
    void OnChestClicked(const std::string& slotId, const config::ShopChestConfig& shown);
    void UpdateOfferwallBanners(const ads::OfferwallData& data);
    void PlaySound(tobrins::common::SoundType sound) const;
    bool IsCancelled() const;

    std::optional<Services> services_;
    std::unique_ptr<platform::task::CancellationTokenSource> cancellation_;
    platform::reactive::ReactiveProperty<bool> isShown_{false};
    std::set<std::string> promo_;
    std::map<std::string, promotions::PromotionView*> promotionViews_;
    ShopCategoryView* categoryView_ = nullptr;
    ShopWindowProvider* window_ = nullptr;
    // The latest lock of the gem buttons, which a refused purchase start releases.
    std::shared_ptr<LockState> lock_;
    std::weak_ptr<platform::engine::GameObject> windowObject_;
    // The window's subscriptions; they end with the window.
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::ui::window::shop
