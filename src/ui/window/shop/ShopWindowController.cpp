/*
 * Runs the shop window: opens it, builds its categories one after another over several frames, and
 * keeps offers, gem packs, the free chest and the offerwall banners in step with the streams of
 * the services. Show is the entry; it puts the window-wide subscriptions into disposable_ and then
 * awaits BuildCategories. Because the window can close during a wait, code that resumes asks
 * IsCancelled, and event handlers ask Window, before touching the view. Clicks are counted first
 * and then lead to a buy popup or, for gem packs, to a store purchase that locks the gem buttons.
 * Layout components are switched on for a few frames after content changes and off again
 * afterwards.
 */
#include "ui/window/shop/ShopWindowController.h"

#include <algorithm>
#include <utility>

#include "ads/INoAdsService.h"
#include "ads/OfferwallFacade.h"
#include "balance/ChestContentInfoService.h"
#include "balance/FreeChestInfo.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "balance/GemsInfoProvider.h"
#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "config/ChestConfigExtensions.h"
#include "config/ChestsConfig.h"
#include "config/ShopConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Unit.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "promotions/IPromotionsViewService.h"
#include "promotions/PromotionsController.h"
#include "shop/IScreenBlackout.h"
#include "shop/IShopAnalytics.h"
#include "shop/Payout.h"
#include "shop/PruvoIapManager.h"
#include "shop/ShopPurchaseProcessor.h"
#include "shop/VIPSubscriptionService.h"
#include "ui/promotions/MultyContentPromotionView.h"
#include "ui/promotions/PromotionView.h"
#include "ui/promotions/SingleContentPromotionView.h"
#include "ui/promotions/VIPSubscriptionPromotionBaner.h"
#include "ui/promotions/VIPSubscriptionPromotionPopup.h"
#include "ui/window/WindowController.h"
#include "ui/window/shop/ShopCategoryNames.h"
#include "ui/window/shop/ShopElixirItemViewProvider.h"
#include "ui/window/shop/ShopFreeChestItemViewProvider.h"
#include "ui/window/shop/ShopOfferwallView.h"
#include "ui/window/shop/ShopTimePotionItemViewProvider.h"
#include "ui/window/shop/ShopWindowProvider.h"

namespace tobrins::ui::window::shop {

using platform::log::Logger;
using platform::reactive::Unit;
using tobrins::shop::ShopCategoryType;

namespace shopwindowcontroller {

ShopResourceView::ViewData GemPrice(std::int32_t priceInGems) {
    ShopResourceView::ViewData cost;
    cost.Text = std::to_string(priceInGems);
    cost.Resource = config::UniversalRewardType::Gem;
    return cost;
}

ShopCategoryView::ViewData CategoryData(ShopCategoryType type) {
    ShopCategoryView::ViewData data;
    data.Type = type;
    data.TitleImage = std::string(ShopCategoryNames::CategorySpriteKey(type));
    return data;
}

}  // namespace shopwindowcontroller

// The gem items one build made, locked together while a purchase of one of them starts.
struct ShopWindowController::GemBuild {
    // References rather than plain pointers, because OnGemsInfoChanged can destroy these items
    // while a lock still holds the build; the lock then skips those whose Get returns null.
    std::vector<platform::ui::ComponentRef<ShopGemItemViewProvider>> items;
};

// One lock of the gem buttons; released once, by whichever comes first.
struct ShopWindowController::LockState {
    std::function<void()> release;
    bool released = false;

    // The flag goes up before the callback runs, so a second call returns at once, even one made
    // from inside release. Purchase end, application pause, timeout and the end of the controller
    // all come through here, in whatever order.
    void Release() {
        if (released) {
            return;
        }
        released = true;
        if (release) {
            release();
        }
    }
};

ShopWindowController::ShopWindowController() = default;

ShopWindowController::ShopWindowController(Services services) : services_(std::move(services)) {}

ShopWindowController::~ShopWindowController() {
    // The gem buttons' lock ends with the window: the blackout is the scene's, the window's is gone.
    if (lock_ != nullptr) {
        lock_->Release();
    }
    disposable_.Dispose();
    // Null as long as Show has not got past its check for services.
    if (cancellation_ != nullptr) {
        cancellation_->Cancel();
    }
}

// Gives the order that ReorderCategoriesIfRequired turns into sibling indexes. The promotions
// category is not in the list, so it keeps the index it has.
std::vector<ShopCategoryType> ShopWindowController::CategoryOrder(bool isGemPromotionActive) {
    if (isGemPromotionActive) {
        return {ShopCategoryType::Gems, ShopCategoryType::Chests, ShopCategoryType::TimePotions,
                ShopCategoryType::Elixirs};
    }
    return {ShopCategoryType::Chests, ShopCategoryType::TimePotions, ShopCategoryType::Elixirs,
            ShopCategoryType::Gems};
}

// Tells how many time units the potion's label spells out: 7200 seconds divide evenly by 3600 and
// give 1, while 5400 leave 1800 over and give 2.
int ShopWindowController::PotionTimeUnits(std::int64_t acceleratedSeconds) {
    return acceleratedSeconds % 3600 == 0 ? 1 : 2;
}

// The weak reference is tested first because window_ is a plain pointer: it may be dereferenced
// only once the owning object is known to exist. The order of the conditions therefore matters.
// Callers should ask again after a wait instead of keeping an earlier result.
ShopWindowProvider* ShopWindowController::Window() const {
    const auto object = windowObject_.lock();
    if (object == nullptr || object->IsDestroyed() || window_ == nullptr || window_->IsDestroyed()) {
        return nullptr;
    }
    return window_;
}

// Also true before Show has created the token source and once the window object is gone, so a
// false result means that Window gave a window at this moment.
bool ShopWindowController::IsCancelled() const {
    return cancellation_ == nullptr || cancellation_->IsCancellationRequested() || Window() == nullptr;
}

void ShopWindowController::PlaySound(tobrins::common::SoundType sound) const {
    if (services_->playSound) {
        services_->playSound(sound);
    }
}

platform::task::Task<> ShopWindowController::Show(WindowSource source,
                                                  platform::engine::GameObject* callingView) {
    if (!services_.has_value()) {
        co_return;
    }
    // The window keeps this controller; the coroutine keeps it until the window has it.
    const std::shared_ptr<ShopWindowController> self = shared_from_this();
    // Forgets a former window before the wait, so that Window gives null until the new one is
    // stored below.
    window_ = nullptr;
    windowObject_.reset();
    cancellation_ = std::make_unique<platform::task::CancellationTokenSource>();
    ShopWindowProvider* window = nullptr;
    if (callingView == nullptr) {
        window = co_await services_->windows.ShowWindowOfType<ShopWindowProvider>(source);
    } else {
        window =
            co_await services_->windows.ShowWindowWithGoBackButton<ShopWindowProvider>(*callingView, source);
    }
    // Nothing has been subscribed in this call yet, so leaving here needs no clean-up.
    if (window == nullptr || window->IsDestroyed() || cancellation_->IsCancellationRequested()) {
        co_return;
    }
    window_ = window;
    windowObject_ = window->Owner().Weak();
    window->KeepController(self);

    platform::engine::GameObject& owner = window->Owner();
    // Closing only requests cancellation, which ends the build at its next IsCancelled check. The
    // subscriptions themselves go later, when the window's object is destroyed or the controller
    // ends.
    window->CloseStream()
        .Subscribe([this](const WindowCloseReason&) { cancellation_->Cancel(); })
        .AddTo(disposable_);
    window->DestroyedStream().Subscribe([this] { cancellation_->Cancel(); }).AddTo(disposable_);
    // The first emission is skipped: the free chest cell reads the current value itself when
    // GetShopChestItemViewData fills it. Later emissions refresh the cell.
    services_->freeChests.NextFreeChest()
        .Skip(1)
        .Subscribe([this](const userdata::NextFreeChest& next) { OnNextFreeChestChanged(next); })
        .AddTo(disposable_);
    services_->gems.ChangedStream().Subscribe([this] { OnGemsInfoChanged(); }).AddTo(disposable_);
    services_->offerwall.Data()
        .Subscribe([this](const ads::OfferwallData& data) { UpdateOfferwallBanners(data); })
        .AddTo(disposable_);
    // Everything the window follows ends with it.
    owner.OnDestroyAsObservable().Subscribe([this] { disposable_.Dispose(); }).AddTo(disposable_);

    co_await BuildCategories(source);
    if (IsCancelled()) {
        co_return;
    }
    // Raised after the last category is built; a build cut short by cancellation does not get
    // here.
    isShown_.SetValue(true);
    for (const auto& [type, banner] : window->OfferwallBanners()) {
        static_cast<void>(type);
        banner->Setup(services_->pointer);
        // Tied to the banner's own object rather than to disposable_, so the click handler ends
        // with the banner.
        banner->ShowOfferwallClicked()
            .Subscribe([this] { services_->offerwall.Show(); })
            .AddTo(banner->Owner());
    }
}

// Builds the categories strictly in turn, since each step waits for frames of its own. The check
// after each wait keeps a closed window from getting further sections.
platform::task::Task<> ShopWindowController::BuildCategories(WindowSource source) {
    co_await CreatePromotionsCategory();
    if (IsCancelled()) {
        co_return;
    }
    // Read once and kept for the whole build. Were it asked again at the end, a promotion starting
    // or ending in between could build the gem category twice or not at all.
    const bool gemsFirst = services_->gems.IsPromotionOrWelcomeBonusActive();
    if (gemsFirst) {
        co_await CreateGemCategory();
        if (IsCancelled()) {
            co_return;
        }
    }
    co_await CreateItemCategory(
        ShopCategoryType::Chests,
        [this, source](ShopWindowProvider& window, platform::engine::GameObject& items) {
            FillChest(window, items, source);
        });
    if (IsCancelled()) {
        co_return;
    }
    co_await CreateItemCategory(ShopCategoryType::TimePotions,
                                [this](ShopWindowProvider& window, platform::engine::GameObject& items) {
                                    FillTimePotion(window, items);
                                });
    if (IsCancelled()) {
        co_return;
    }
    co_await CreateItemCategory(ShopCategoryType::Elixirs,
                                [this](ShopWindowProvider& window, platform::engine::GameObject& items) {
                                    FillElixir(window, items);
                                });
    if (IsCancelled()) {
        co_return;
    }
    if (!gemsFirst) {
        co_await CreateGemCategory();
    }
}

void ShopWindowController::ScrollToType(ShopCategoryType type) {
    ShopWindowProvider* window = Window();
    if (window == nullptr) {
        return;
    }
    const auto found = window->Categories().find(type);
    // A category without items has been switched off by CreateItemCategory or
    // HidePromotionsCategoryIfRequired; there is nothing to scroll to then, and the request is
    // dropped.
    if (found == window->Categories().end() || found->second == nullptr ||
        !found->second->Owner().ActiveSelf()) {
        return;
    }
    if (platform::engine::GameObject* point = found->second->ScrollPoint()) {
        window->ScrollTo(*point);
    }
}

// Called after each category is built and after offers or gem packs change, so it has to cope with
// a partly built window: categories not there yet are passed over and fall into place on a later
// call.
void ShopWindowController::ReorderCategoriesIfRequired() {
    ShopWindowProvider* window = Window();
    if (window == nullptr) {
        return;
    }
    const auto order = CategoryOrder(services_->gems.IsPromotionActive());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto found = window->Categories().find(order[i]);
        if (found != window->Categories().end() && found->second != nullptr) {
            // Indexes rise in list order. Without a gem promotion Chests gets 1000, TimePotions
            // 1001, Elixirs 1002 and Gems 1003; with one, Gems gets 1000 and the others move up by
            // one.
            found->second->Owner().SetSiblingIndex(1000 + i);
        }
    }
    // Banners are placed after the categories, so the index changes above cannot displace them.
    // Basic is moved to the end before Bonus50Percent, which leaves the latter behind it when both
    // exist, while BonusX3 goes to the front.
    for (const ads::OfferwallType type :
         {ads::OfferwallType::Basic, ads::OfferwallType::Bonus50Percent, ads::OfferwallType::BonusX3}) {
        const auto banners = window->OfferwallBanners();
        const auto found = banners.find(type);
        if (found == banners.end()) {
            continue;
        }
        if (type == ads::OfferwallType::BonusX3) {
            found->second->Owner().SetAsFirstSibling();
        } else {
            found->second->Owner().SetAsLastSibling();
        }
    }
}

// --- Offers -----------------------------------------------------------------------------------

platform::task::Task<> ShopWindowController::CreatePromotionsCategory() {
    ShopWindowProvider* window = Window();
    if (window == nullptr) {
        co_return;
    }
    // Kept as a member because offers come and go later: CreatePromotion, RemovePromotion and
    // HidePromotionsCategoryIfRequired all work on this view.
    categoryView_ =
        window->CreateCategoryView(shopwindowcontroller::CategoryData(ShopCategoryType::Promotions));
    co_await platform::task::NextFrame();
    if (IsCancelled()) {
        co_return;
    }
    const std::vector<std::string> ids = services_->promotions.AllPromotionsToShopView();
    // The baseline that TryRefillPromotions compares later lists with.
    promo_ = std::set<std::string>(ids.begin(), ids.end());
    for (const std::string& id : ids) {
        CreatePromotion(id);
    }
    HidePromotionsCategoryIfRequired();
    ReorderCategoriesIfRequired();
    // Followed only once the baseline and the first views are in place; an earlier signal would be
    // compared with an unfilled promo_ and take all offers for new ones.
    services_->promotions.DataChanged().Subscribe([this] { TryRefillPromotions(); }).AddTo(disposable_);
    co_await platform::task::NextFrame();
}

// Makes and wires the view of one offer. It does nothing for an id that already has a view, so the
// initial build and a later refill may both ask for it.
void ShopWindowController::CreatePromotion(const std::string& promotionId) {
    ShopWindowProvider* window = Window();
    platform::engine::GameObject* parent = categoryView_ != nullptr ? categoryView_->ItemsRoot() : nullptr;
    if (window == nullptr || parent == nullptr || promotionViews_.contains(promotionId)) {
        return;
    }
    const auto provider = services_->promotionViews.GetPromotionProvider(
        promotionId, tobrins::promotions::PromotionViewPlace::Shop);
    // An id without a provider gets no view but stays in promo_, so TryRefillPromotions does not
    // try it again for as long as it remains listed.
    if (!provider.has_value()) {
        return;
    }
    std::function<bool()> canBuy = services_->canBuyWithRealMoney;
    promotions::PromotionView* view = window->CreateShopPromotion(provider->Template, *parent, canBuy);
    if (view == nullptr) {
        return;
    }
    promotionViews_.emplace(promotionId, view);
    view->SetPromotionID(promotionId);
    if (auto* single = dynamic_cast<promotions::SingleContentPromotionView*>(view)) {
        single->Fill(services_->promotionViews.GetPromotionViewModel(promotionId));
    } else if (auto* multi = dynamic_cast<promotions::MultyContentPromotionView*>(view)) {
        multi->SetData(services_->promotionViews.GetMultyContentPromotionViewModel(promotionId));
        auto* banner = dynamic_cast<promotions::VIPSubscriptionPromotionBaner*>(view);
        auto* full = dynamic_cast<promotions::VIPSubscriptionPromotionPopup*>(view);
        if ((banner != nullptr || full != nullptr) && services_->vip != nullptr) {
            // Exactly one of the two pointers is expected to be set, and the banner is preferred.
            // The pointers are captured plainly, which holds because the subscription below is
            // tied to the view's own object.
            const auto setState = [banner, full](bool active) {
                if (banner != nullptr) {
                    banner->SetState(active);
                } else {
                    full->SetSubscriptionState(active);
                }
            };
            // Applies the present state by hand; the stream then supplies the later ones.
            setState(services_->vip->IsSubscriptionActive());
            services_->vip->SubscriptionStateChange()
                .Subscribe([setState](const bool& active) { setState(active); })
                .AddTo(view->Owner());
        }
    } else {
        Logger::Error("Unknown PromotionView in ShopWindowController.CreatePromotionsCategory");
    }
    view->Owner().GetTransform().localScale = provider->Settings.Scale.ToVector3();
    // Only the clicks the real-money gate let through are counted: a refused one buys nothing.
    window->BuyButtonClicked()
        .Where([promotionId](const tobrins::promotions::PromotionViewData& data) {
            // The stream belongs to the window and carries the clicks of all its offers, so each
            // view picks out its own id.
            return data.PromotionId == promotionId;
        })
        .Subscribe([this, promotionId] {
            services_->analytics.ShopItemClick(promotionId, ShopCategoryType::Promotions);
        })
        .AddTo(view->Owner());
    // Captures the bare view pointer and therefore has to end with the view's object, not with the
    // window.
    services_->secondTicker.SecondPassedStream()
        .Subscribe([view] { view->UpdateTimer(tobrins::common::ServerTime::CurrentUtc()); })
        .AddTo(view->Owner());
    services_->promotions.PromotionClosed()
        .Where([promotionId](const std::string& closed) { return closed == promotionId; })
        .Subscribe([this, promotionId] {
            // A subscription offer keeps its view when it is reported closed; TryRefillPromotions
            // takes it away once its id leaves the list.
            if (!services_->promotions.IsSubscription(promotionId)) {
                RemovePromotion(promotionId);
            }
        })
        .AddTo(view->Owner());
    if (categoryView_ != nullptr) {
        categoryView_->FitHeight();
    }
}

// Can be reached twice for one offer, by its closing and by the refill that follows; the second
// call finds no entry and returns.
void ShopWindowController::RemovePromotion(const std::string& promotionId) {
    const auto found = promotionViews_.find(promotionId);
    if (found == promotionViews_.end()) {
        return;
    }
    promotions::PromotionView* view = found->second;
    // The entry goes before the object, so that a lookup in between cannot find a view that is
    // being destroyed.
    promotionViews_.erase(found);
    platform::engine::Destroy(view->Owner());
    HidePromotionsCategoryIfRequired();
    if (categoryView_ != nullptr) {
        categoryView_->FitHeight();
    }
    // Started without waiting: the remaining offers need the layouts running for a few frames to
    // close the gap.
    SetStateForAllLayouts().Forget();
}

void ShopWindowController::TryRefillPromotions() {
    if (Window() == nullptr) {
        return;
    }
    const std::vector<std::string> ids = services_->promotions.AllPromotionsToShopView();
    const std::set<std::string> current(ids.begin(), ids.end());
    // Sets are compared, so a mere change of order in the list has no effect here.
    if (current == promo_) {
        return;
    }
    std::vector<std::string> removed;
    // Needs both ranges sorted, which std::set provides. With promo_ holding a and b and the new
    // list holding b and c, removed becomes a and the loop below adds c.
    std::set_difference(promo_.begin(), promo_.end(), current.begin(), current.end(),
                        std::back_inserter(removed));
    std::vector<std::string> added;
    // Walks the list and not the set, so new offers are created in the order the service gives
    // them rather than alphabetically.
    for (const std::string& id : ids) {
        if (!promo_.contains(id)) {
            added.push_back(id);
        }
    }
    // Replaced before views are removed or made, so that a change signalled from within those
    // calls compares equal and returns.
    promo_ = current;
    for (const std::string& id : removed) {
        RemovePromotion(id);
    }
    for (const std::string& id : added) {
        CreatePromotion(id);
    }
    HidePromotionsCategoryIfRequired();
    ReorderCategoriesIfRequired();
    if (!added.empty()) {
        // The content's layout may be off by now; the new offers need it once.
        SetStateForAllLayouts().Forget();
    }
}

void ShopWindowController::HidePromotionsCategoryIfRequired() {
    if (categoryView_ == nullptr || Window() == nullptr) {
        return;
    }
    // Works in both directions: an empty list hides the section, and a later offer brings it back.
    // The service's list decides, not the number of views made.
    categoryView_->Owner().SetActive(!services_->promotions.AllPromotionsToShopView().empty());
}

// --- Gem packs --------------------------------------------------------------------------------

ShopCategoryView::ViewData ShopWindowController::CreateGemsCategoryViewData() const {
    ShopCategoryView::ViewData data = shopwindowcontroller::CategoryData(ShopCategoryType::Gems);
    const balance::GemsInfoProvider& gems = services_->gems;
    // Without a promotion the second type, second title and timer keep their defaults. With one
    // but no crystals on sale, the second type is set to Default explicitly.
    if (gems.IsPromotionActive()) {
        data.Type2 = gems.Crystals().empty() ? ShopCategoryType::Default : ShopCategoryType::Crystals;
        data.TitleImage2 = std::string(ShopCategoryNames::CategorySpriteKey(ShopCategoryType::Crystals));
        data.Promotion =
            ShopCategoryView::ViewData::PromotionViewData{gems.PromotionEndTime(), gems.LocaleKey()};
    }
    return data;
}

platform::task::Task<> ShopWindowController::CreateGemCategory() {
    ShopWindowProvider* window = Window();
    if (window == nullptr) {
        co_return;
    }
    ShopCategoryView* category = window->CreateCategoryView(CreateGemsCategoryViewData());
    co_await platform::task::NextFrame();
    if (IsCancelled() || category == nullptr) {
        co_return;
    }
    // The two roots hold different goods: packs bought with real money here, crystals bought with
    // gems below. A category may lack either root, and that part is then left out.
    if (platform::engine::GameObject* items = category->ItemsRoot()) {
        CreateGemsItems(*items);
    }
    if (platform::engine::GameObject* items2 = category->Items2Root()) {
        CreateCrystalItems(*items2);
    }
    category->FitHeight();
    ReorderCategoriesIfRequired();
    co_await platform::task::NextFrame();
}

// Fills the cell of a gem pack, with or without a promotion. CreateGemsItems calls it again when
// the store's cached data changes, so it must depend on current service state and not on what the
// cell shows.
ShopGemItemViewProvider::ViewData ShopWindowController::CreateViewData(
    const std::string& slotId, const config::ShopGemConfig& config) const {
    using PromotionType = ShopGemItemViewProvider::ViewData::PromotionType;
    ShopGemItemViewProvider::ViewData data;
    data.Cost.Text = services_->iap.GetIAPPriceForItem(config.OfferId);
    const std::optional<tobrins::promotions::ShopGemWithPromotionConfig> promotion =
        services_->gems.PromotionItem(slotId);
    // A promotion slot borrows name and icon from the slot it replaces, while price and purchase
    // count still go by the promotion's own entry.
    const std::string& nameSlot = promotion.has_value() ? promotion->OriginalSlotId : slotId;
    data.Name = config::ShopConfig::SlotNameToken(nameSlot);
    data.Portrait.Icon = config::ShopConfig::SlotIconName(nameSlot);
    if (promotion.has_value()) {
        const config::ShopGemConfig base = services_->gems.Item(promotion->OriginalSlotId);
        data.Portrait.Amount = std::to_string(base.Amount);
        // The promotion's amount is the total, so the bonus is the difference: a base pack of 500
        // with a promotion amount of 600 shows 500 and a bonus of 100.
        data.BonusAmount = promotion->Amount - base.Amount;
        data.BonusPercent = std::to_string(promotion->BonusPercent);
        data.Available = ShopGemItemViewProvider::AvailableData{
            false, services_->gems.GetPromotionSlotPurchaseCount(slotId), promotion->PurchaseLimit};
        // Both kinds of promotion share the data above; only this label tells the welcome bonus
        // apart.
        data.Promotion = services_->gems.IsWelcomeBonusActive() ? PromotionType::WelcomeBonus
                                                                : PromotionType::ShopPromotion;
    } else {
        data.Portrait.Amount = std::to_string(config.Amount);
    }
    return data;
}

void ShopWindowController::CreateGemsItems(platform::engine::GameObject& parent) {
    ShopWindowProvider* window = Window();
    if (window == nullptr) {
        return;
    }
    // Shared by the click handlers of all items made here. It is still empty when the first
    // handler takes it, but as they share one object, a click on any pack locks the whole finished
    // list.
    auto build = std::make_shared<GemBuild>();
    for (const auto& [slotId, config] : services_->gems.ActiveGems()) {
        ShopGemItemViewProvider* item = window->CreateGemItem(parent);
        if (item == nullptr) {
            continue;
        }
        item->SetValue(CreateViewData(slotId, config));
        build->items.emplace_back(item);
        item->ClickStream()
            .Subscribe(
                [this, slotId = slotId, config = config, build] { OnGemClicked(slotId, config, build); })
            .AddTo(item->Owner());
        // Refreshes the price and the rest of the cell when the store data changes. The handler
        // uses a plain item pointer, so it is bound to the life of that item's object.
        services_->iap.CacheDataChanged()
            .Subscribe([this, item, slotId = slotId, config = config] {
                item->SetValue(CreateViewData(slotId, config));
            })
            .AddTo(item->Owner());
    }
}

void ShopWindowController::CreateCrystalItems(platform::engine::GameObject& parent) {
    ShopWindowProvider* window = Window();
    if (window == nullptr) {
        return;
    }
    for (const auto& [slotId, config] : services_->gems.Crystals()) {
        ShopGemItemViewProvider* item = window->CreateGemItem(parent);
        if (item == nullptr) {
            continue;
        }
        ShopGemItemViewProvider::ViewData data;
        data.Cost = shopwindowcontroller::GemPrice(config.PriceInGems);
        data.Name = config::ShopConfig::SlotNameToken(slotId);
        data.Portrait.Icon = config::ShopConfig::SlotIconName(slotId);
        // The configured amount already contains the bonus: 120 with a bonus of 20 shows 100 here
        // and 20 as the bonus.
        data.Portrait.Amount = std::to_string(config.Amount - config.BonusAmount);
        data.Available = ShopGemItemViewProvider::AvailableData{true, 0, 0};
        data.BonusPercent = std::to_string(config.BonusPercent);
        data.BonusAmount = config.BonusAmount;
        item->SetValue(data);
        item->ClickStream()
            .Subscribe([this, slotId = slotId, config = config] {
                services_->analytics.ShopItemClick(slotId, ShopCategoryType::Crystals);
                if (services_->showCrystalBuyPopup) {
                    // The full amount, bonus included, is what the purchase display gets. It is
                    // copied because the popup may call back after this handler has returned.
                    const std::int32_t amount = config.Amount;
                    services_->showCrystalBuyPopup(slotId, config, [this, amount] {
                        if (services_->showPurchasedItems) {
                            services_->showPurchasedItems(config::UniversalRewardType::Crystal, amount);
                        }
                    });
                }
                PlaySound(tobrins::common::SoundType::LongTap);
            })
            .AddTo(item->Owner());
    }
}

// Rebuilds the gem cells from scratch, since a promotion changes which slots exist and not just
// their texts.
void ShopWindowController::OnGemsInfoChanged() {
    ShopWindowProvider* window = Window();
    if (window == nullptr) {
        return;
    }
    const auto found = window->Categories().find(ShopCategoryType::Gems);
    // The gem category may not be built yet; CreateGemCategory then reads the current data itself,
    // so nothing is lost by returning.
    if (found == window->Categories().end() || found->second == nullptr) {
        return;
    }
    ShopCategoryView& category = *found->second;
    category.SetView(CreateGemsCategoryViewData());
    for (platform::engine::GameObject* root : {category.ItemsRoot(), category.Items2Root()}) {
        if (root == nullptr) {
            continue;
        }
        for (platform::engine::GameObject* child :
             std::vector<platform::engine::GameObject*>(root->Children())) {
            if (child->GetComponent<ShopGemItemViewProvider>() != nullptr) {
                platform::engine::Destroy(*child);
            }
        }
    }
    if (platform::engine::GameObject* items = category.ItemsRoot()) {
        CreateGemsItems(*items);
    }
    if (platform::engine::GameObject* items2 = category.Items2Root()) {
        CreateCrystalItems(*items2);
    }
    category.FitHeight();
    SetStateForAllLayouts().Forget();
    ReorderCategoriesIfRequired();
}

// Starts a store purchase for a pack. When the real-money gate refuses, it returns before the
// click is counted or a button is locked.
void ShopWindowController::OnGemClicked(const std::string& slotId, const config::ShopGemConfig& config,
                                        const std::shared_ptr<GemBuild>& build) {
    if (services_->canBuyWithRealMoney && !services_->canBuyWithRealMoney()) {
        return;
    }
    services_->analytics.ShopItemClick(slotId, ShopCategoryType::Gems);
    LockBuyButtons(build);
    PlaySound(tobrins::common::SoundType::ShortTap);
    tobrins::shop::Payout payout;
    payout.ProductType = tobrins::common::ProductType::Gem;
    // Taken after LockBuyButtons has stored the new lock. Being weak, it lets the purchase
    // callback come late without effect: once the lock is gone, or has been released by a pause or
    // the timeout, nothing is undone twice.
    std::weak_ptr<LockState> lock = lock_;
    services_->shopPurchases.HandleIapBuy(slotId, std::string(), config.OfferId, payout, nullptr, [lock] {
        if (const auto held = lock.lock()) {
            held->Release();
        }
    });
}

// Disables the gem buttons of one build and shows the waiting image until the first of several
// events releases them. Whatever is switched on here has its counterpart in the release function,
// so a new step needs an entry in both places.
void ShopWindowController::LockBuyButtons(const std::shared_ptr<GemBuild>& build) {
    auto lock = std::make_shared<LockState>();
    auto timer = std::make_shared<platform::task::CancellationTokenSource>();
    platform::reactive::Event<bool>& pause = services_->applicationPause;
    // On the heap because the release function is made before the pause handler is added; the
    // token is filled in afterwards and both see the same object.
    const auto pauseToken = std::make_shared<platform::reactive::Event<bool>::Token>();
    tobrins::shop::IScreenBlackout& blackout = services_->blackout;
    // Captures no this, so the destructor can still run it. The pause event and the blackout are
    // held by reference and must outlive the lock.
    lock->release = [build, timer, &pause, pauseToken, &blackout] {
        // Ends the timeout's wait, so that its coroutine lets go of the lock early instead of
        // holding it for the full time.
        timer->Cancel();
        pause.Remove(*pauseToken);
        for (const auto& item : build->items) {
            if (ShopGemItemViewProvider* view = item.Get()) {
                if (platform::ui::Button* button = view->Button()) {
                    button->SetInteractable(true);
                }
            }
        }
        blackout.Unregister();
        blackout.HideWaitingImage();
    };
    std::weak_ptr<LockState> weak = lock;
    *pauseToken = pause.Add([weak](bool paused) {
        // Only going into pause releases the lock; the signal for coming back is ignored. The weak
        // reference keeps the event from prolonging the lock's life.
        if (const auto held = weak.lock(); held != nullptr && paused) {
            held->Release();
        }
    });
    for (const auto& item : build->items) {
        if (ShopGemItemViewProvider* view = item.Get()) {
            if (platform::ui::Button* button = view->Button()) {
                button->SetInteractable(false);
            }
        }
    }
    blackout.Register();
    blackout.ShowWaitingImage();
    // Replaces an earlier lock in the member without releasing it; the timeout coroutine of that
    // lock still holds it and will see to it.
    lock_ = lock;
    // Lock and timer are passed as parameters and not captured. Parameters are copied into the
    // coroutine's frame, whereas captures live in the lambda object, which is gone once this
    // statement ends.
    [](std::shared_ptr<LockState> held,
       std::shared_ptr<platform::task::CancellationTokenSource> source) -> platform::task::Task<> {
        try {
            co_await platform::task::Delay(BuyLockSeconds, platform::task::DelayType::DeltaTime,
                                           source->Token());
        } catch (const platform::task::OperationCanceledException&) {
            // The timer is cancelled nowhere but in the release function, so the buttons are
            // already being freed and nothing is left to do.
            co_return;
        }
        // The timeout frees the buttons even if the purchase has not answered; its later callback
        // then finds the lock released or gone.
        held->Release();
    }(lock, timer)
                                                                               .Forget();
}

// --- Chests, potions, elixir ------------------------------------------------------------------

ShopChestItemViewProvider::ViewData ShopWindowController::GetShopChestItemViewData(
    const config::ShopChestConfig& slot, bool highlight) const {
    std::string id = slot.ChestId;
    if (slot.IsFreeChest) {
        // A free slot shows the chest now at the head of the queue, whatever id its own entry
        // names.
        id = services_->freeChests.NextFreeChest().Value().Id.value_or(std::string());
    }
    ShopChestItemViewProvider::ViewData data;
    // An id unknown to the config leaves ChestConfig at its default, and the glow below is then
    // judged by that default.
    if (const config::ChestConfig* chest = config::ChestConfigExtensions::Get(services_->chests, id)) {
        data.ChestConfig = *chest;
    }
    // Carries the resolved id instead of the slot's, so a free cell holds the chest it actually
    // shows.
    data.ShopChestConfig = config::ShopChestConfig{id, slot.PriceInGems, slot.IsFreeChest};
    data.Cost = shopwindowcontroller::GemPrice(slot.PriceInGems);
    // The chest's content is looked into only when highlighting was asked for.
    data.Glow = highlight && services_->chestContent.CanDropScrolls(data.ChestConfig);
    return data;
}

// Common to paid and free cells. The slot id is copied into the handler because the click itself
// delivers just the chest config.
void ShopWindowController::SetupChest(ShopChestItemViewProvider& item, const std::string& slotId,
                                      const config::ShopChestConfig& slot, bool highlight) {
    item.SetValue(GetShopChestItemViewData(slot, highlight));
    item.ShopChestClickStream()
        .Subscribe([this, slotId](const config::ShopChestConfig& shown) { OnChestClicked(slotId, shown); })
        .AddTo(item.Owner());
}

void ShopWindowController::SetupFreeChest(ShopFreeChestItemViewProvider& item) {
    balance::FreeChestInfo& free = services_->freeChests;
    // A snapshot taken at build time. OnNextFreeChestChanged later renews the chest data through
    // SetValue but does not pass these figures again.
    item.SetSpecificData({free.FreeChestCount(), free.TimeUntilNextAvailableChest(),
                          free.IsFreeChestAvailable(), free.IsAdChestAvailable(),
                          services_->noAds.AreAdsDisabled()});
}

void ShopWindowController::OnNextFreeChestChanged(const userdata::NextFreeChest& next) {
    ShopWindowProvider* window = Window();
    if (window == nullptr) {
        return;
    }
    const auto found = window->Categories().find(ShopCategoryType::Chests);
    platform::engine::GameObject* items = found != window->Categories().end() && found->second != nullptr
                                              ? found->second->ItemsRoot()
                                              : nullptr;
    if (items == nullptr) {
        return;
    }
    for (platform::engine::GameObject* child : items->Children()) {
        if (auto* free = child->GetComponent<ShopFreeChestItemViewProvider>()) {
            // With the free flag set, GetShopChestItemViewData takes the id from the service. The
            // price is 0, and a refreshed free chest does not glow.
            free->SetValue(GetShopChestItemViewData(
                config::ShopChestConfig{next.Id.value_or(std::string()), 0, true}, false));
        }
    }
}

void ShopWindowController::OnChestClicked(const std::string& slotId, const config::ShopChestConfig& shown) {
    services_->analytics.ShopItemClick(slotId, ShopCategoryType::Chests);
    // The popup is optional: the click is counted and the sound played with or without it.
    if (services_->showChestBuyPopup) {
        tobrins::shop::ChestBuyData data;
        data.Resource = config::UniversalRewardType::Gem;
        data.ResourceAmount = platform::numeric::BigInteger(shown.PriceInGems);
        data.IsFreeChest = shown.IsFreeChest;
        // A paid slot sells its configured chest; the free one the head of the queue.
        const auto& slots = services_->shop.Chests;
        const auto configured = slots.find(slotId);
        data.ChestId = configured != slots.end() ? configured->second.ChestId : shown.ChestId;
        services_->showChestBuyPopup(data);
    }
    PlaySound(tobrins::common::SoundType::LongTap);
}

// The frame shared by chests, potions and elixirs: it makes an empty category, waits a frame and
// then has fill add the cells in one go. The callback must not suspend, as the window and item
// root it gets are checked just before the call.
platform::task::Task<> ShopWindowController::CreateItemCategory(
    ShopCategoryType type, std::function<void(ShopWindowProvider&, platform::engine::GameObject&)> fill) {
    ShopWindowProvider* window = Window();
    if (window == nullptr) {
        co_return;
    }
    ShopCategoryView* category = window->CreateCategoryView(shopwindowcontroller::CategoryData(type));
    co_await platform::task::NextFrame();
    // Asked anew because the window may have closed during the frame.
    window = Window();
    platform::engine::GameObject* items = category != nullptr ? category->ItemsRoot() : nullptr;
    if (IsCancelled() || window == nullptr || items == nullptr) {
        co_return;
    }
    fill(*window, *items);
    // A mode that sells nothing of a kind (a live event has no elixir) shows no empty section.
    category->Owner().SetActive(!items->Children().empty());
    category->FitHeight();
    ReorderCategoriesIfRequired();
    co_await platform::task::NextFrame();
    if (!IsCancelled()) {
        // Not awaited: its delay runs alongside the building of the next category.
        TurnOffLayouts(type).Forget();
    }
}

void ShopWindowController::FillChest(ShopWindowProvider& window, platform::engine::GameObject& items,
                                     WindowSource source) {
    // Of the ways into the shop, this one alone makes chests that can drop scrolls glow.
    const bool highlight = source == WindowSource::MagicAndItems;
    for (const auto& [slotId, slot] : services_->shop.Chests) {
        if (slot.IsFreeChest) {
            if (ShopFreeChestItemViewProvider* item = window.CreateShopFreeChestItem(items)) {
                SetupChest(*item, slotId, slot, highlight);
                // Comes on top of SetupChest, which both kinds need: counts, waiting time and the
                // state of advertisements exist for the free chest alone.
                SetupFreeChest(*item);
            }
        } else if (ShopChestItemViewProvider* item = window.CreateShopChestItem(items)) {
            SetupChest(*item, slotId, slot, highlight);
        }
    }
}

void ShopWindowController::FillTimePotion(ShopWindowProvider& window, platform::engine::GameObject& items) {
    for (const auto& [slotId, potion] : services_->shop.TimeAccelerationPotions) {
        ShopTimePotionItemViewProvider* item = window.CreateTimePotionItem(items);
        if (item == nullptr) {
            continue;
        }
        ShopTimePotionItemViewProvider::ViewData data;
        data.Name = config::ShopConfig::SlotNameToken(slotId);
        data.Cost = shopwindowcontroller::GemPrice(potion.PriceInGems);
        data.Portrait.Icon = config::ShopConfig::SlotIconName(slotId);
        data.Portrait.Amount = tobrins::common::UILocale::GetAliquotTimeWithWords(
            potion.AcceleratedSeconds, PotionTimeUnits(potion.AcceleratedSeconds));
        item->SetValue(data);
        // Potions that cannot be accumulated get no counter and so keep the price visible and the
        // use button hidden.
        if (potion.CanBeAccumulated) {
            item->SetAvailableAmountLabel(services_->freeAccelerations.RemainingFreeAccelerations(slotId));
        }
        item->ClickStream()
            .Subscribe([this, slotId = slotId, entry = &potion] {
                services_->analytics.ShopItemClick(slotId, ShopCategoryType::TimePotions);
                if (services_->showTimePotionBuyPopup) {
                    services_->showTimePotionBuyPopup(slotId, *entry);
                }
                PlaySound(tobrins::common::SoundType::LongTap);
            })
            .AddTo(item->Owner());
    }
}

void ShopWindowController::FillElixir(ShopWindowProvider& window, platform::engine::GameObject& items) {
    for (const auto& [slotId, elixir] : services_->shop.Elixirs) {
        ShopElixirItemViewProvider* item = window.CreateElixirItem(items);
        if (item == nullptr) {
            continue;
        }
        ShopElixirItemViewProvider::ViewData data;
        // Elixirs take their name from NewSlotNameToken, unlike the other goods, which use
        // SlotNameToken; the icon lookup is the same.
        data.Name = config::ShopConfig::NewSlotNameToken(slotId);
        data.Cost = shopwindowcontroller::GemPrice(elixir.PriceInGems);
        data.Portrait.Icon = config::ShopConfig::SlotIconName(slotId);
        data.Portrait.Amount = std::to_string(elixir.Amount);
        item->SetValue(data);
        item->ClickStream()
            // The buy popup is handed the mode's own config: the purchase finds its slot by it.
            .Subscribe([this, slotId = slotId, entry = &elixir] {
                services_->analytics.ShopItemClick(slotId, ShopCategoryType::Elixirs);
                if (services_->showElixirBuyPopup) {
                    // Copied out so that the callback given to the popup needs the number and not
                    // the config entry.
                    const std::int32_t amount = entry->Amount;
                    services_->showElixirBuyPopup(slotId, *entry, [this, amount] {
                        if (services_->showPurchasedItems) {
                            services_->showPurchasedItems(config::UniversalRewardType::Elixir, amount);
                        }
                    });
                }
                PlaySound(tobrins::common::SoundType::LongTap);
            })
            .AddTo(item->Owner());
    }
}

// --- Layouts and banners ----------------------------------------------------------------------

platform::task::Task<> ShopWindowController::TurnOffLayouts(ShopCategoryType type) {
    // The task is started and forgotten, so it must not keep the controller alive while it waits.
    // After the delay the reference is locked before any member is read, and self then holds the
    // controller to the end.
    const std::weak_ptr<ShopWindowController> weak = weak_from_this();
    co_await platform::task::DelayFrame(LayoutsOffFrames);
    const auto self = weak.lock();
    if (self == nullptr || IsCancelled()) {
        co_return;
    }
    // Needs no null check: IsCancelled has just confirmed that there is a window, and nothing has
    // suspended since.
    ShopWindowProvider* window = Window();
    const auto found = window->Categories().find(type);
    if (found == window->Categories().end() || found->second == nullptr ||
        found->second->GridLayout() == nullptr) {
        co_return;
    }
    // Done only when the category and its grid exist, so the window's layouts and the grid are
    // switched off together.
    window->SetLayoutsState(false);
    found->second->GridLayout()->SetEnabled(false);
}

// Lets the layouts work for RelayoutFrames frames after a change of content and then stops them.
// TurnOffLayouts leaves them off after the build, so without this new or removed cells would not
// be arranged.
platform::task::Task<> ShopWindowController::SetStateForAllLayouts() {
    const std::weak_ptr<ShopWindowController> weak = weak_from_this();
    // Looks the window up on each call, since the second one comes after the delay. It uses this,
    // so the second call has to wait until self is locked.
    const auto setAll = [this](bool enabled) {
        ShopWindowProvider* window = Window();
        if (window == nullptr) {
            return;
        }
        for (const auto& [type, category] : window->Categories()) {
            static_cast<void>(type);
            if (category != nullptr && category->GridLayout() != nullptr) {
                category->GridLayout()->SetEnabled(enabled);
            }
        }
        window->SetLayoutsState(enabled);
    };
    setAll(true);
    co_await platform::task::DelayFrame(RelayoutFrames);
    const auto self = weak.lock();
    if (self == nullptr || IsCancelled()) {
        co_return;
    }
    setAll(false);
}

void ShopWindowController::UpdateOfferwallBanners(const ads::OfferwallData& data) {
    ShopWindowProvider* window = Window();
    if (window == nullptr) {
        return;
    }
    for (const auto& [type, banner] : window->OfferwallBanners()) {
        // At most one banner is active, since each type occurs once among the keys; if the data is
        // not ready, all are switched off.
        const bool active = data.IsReady && type == data.Type;
        banner->Owner().SetActive(active);
        // A hidden banner keeps its old end time and bonus text; both are set again when its type
        // becomes active.
        if (!active) {
            continue;
        }
        ShopOfferwallView::ViewData view;
        view.EndTime = data.EndTime;
        view.Bonus = type == ads::OfferwallType::Bonus50Percent ? "+50%"
                     : type == ads::OfferwallType::BonusX3      ? "x3"
                                                                : "";
        banner->SetValue(view);
    }
}

}  // namespace tobrins::ui::window::shop
