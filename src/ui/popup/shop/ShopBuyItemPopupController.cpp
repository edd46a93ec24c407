/*
 * Each show call opens a popup through the popup controller, fills it with price, affordability
 * and item data, then subscribes to its buy and can't-buy streams. Purchases go to the purchase
 * controller or to the caller's callback, and missing funds to a gem offer or the caller's other
 * callback. Subscriptions are tied to the popup with AddTo, and those that capture the controller
 * keep it alive that long, so it must be owned by a shared_ptr. Chest and potion popups can stay
 * open after a purchase and are then filled again from current data. Popups and Purchases are used
 * without a null check, the other service pointers with one.
 */
#include "ui/popup/shop/ShopBuyItemPopupController.h"

#include <exception>
#include <memory>
#include <utility>

#include "ads/AdSkipSignal.h"
#include "ads/AdSource.h"
#include "ads/IImpressions.h"
#include "ads/INoAdsService.h"
#include "ads/IRewardedAdService.h"
#include "balance/ChestContentInfoService.h"
#include "balance/FreeChestInfo.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "common/BigIntExtensions.h"
#include "common/SoundType.h"
#include "common/UILocale.h"
#include "config/ShopCrystalConfig.h"
#include "config/ShopElixirConfig.h"
#include "config/ShopTimeAccelerationPotionConfig.h"
#include "field/view/AudioSystem.h"
#include "field/view/IAudioController.h"
#include "field/view/ISoundController.h"
#include "meta/rewards/ResourceUtility.h"
#include "platform/log/Logger.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/ui/ComponentRef.h"
#include "shop/PurchaseController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/shop/BuyChestPopupProvider.h"
#include "ui/popup/shop/BuyResourcePopupProvider.h"
#include "ui/popup/shop/BuyTimePotionPopupProvider.h"
#include "ui/popup/timepotion/ApplyTimePotionPopupController.h"
#include "ui/shop/ShopUtilities.h"
#include "userdata/IReadOnlyResource.h"
#include "userdata/NextFreeChest.h"

namespace tobrins::ui::popup::shop {

namespace {

using platform::numeric::BigInteger;

// Whether the player can pay, now and at every redraw of the resource for as long as the popup
// lives.
platform::reactive::Observable<CanBuyData> CreateCanBuyProperty(
    const userdata::IReadOnlyResource& resource, std::function<CanBuyData(const BigInteger&)> canBuy,
    BasePopupProvider& popup) {
    // The property lives on the heap because the redraw subscription outlasts this call: the
    // lambda's shared_ptr keeps it until the popup drops the subscription. It starts with the
    // current amount, so the popup has an answer before the first redraw. The resource is captured
    // by reference and must outlive the popup.
    auto property =
        std::make_shared<platform::reactive::ReactiveProperty<CanBuyData>>(canBuy(resource.Value()));
    resource.RedrawStream()
        .Subscribe([&resource, canBuy, property] { property->SetValue(canBuy(resource.Value())); })
        .AddTo(popup);
    return *property;
}

// Potions and crystal packs take their name from the first prefix, elixir packs from the second. A
// slot id of "a" gives "Shop.Slot.Name.a" for a crystal pack and "New.Shop.Slot.Name.a" for an
// elixir pack.
constexpr const char* kSlotNamePrefix = "Shop.Slot.Name.";
constexpr const char* kElixirSlotNamePrefix = "New.Shop.Slot.Name.";

std::string SlotIcon(const std::string& slotId) {
    return "Shop.Slot.Icon." + slotId;
}

// The name of a shop slot: the prefix and the slot's id.
std::string SlotName(const char* prefix, const std::string& slotId) {
    return prefix + slotId;
}

// Whole hours pass 1 as the second argument, other durations 2. For example, 7200 % 3600 is 0 and
// gives 1, while 5400 % 3600 is 1800 and gives 2.
std::string PotionDuration(std::int64_t seconds) {
    return tobrins::common::UILocale::GetAliquotTimeWithWords(seconds, seconds % 3600 == 0 ? 1 : 2);
}

// Picks the description by the kind of reward, not by the kind of price. The result is a string
// literal, so the pointer stays valid for the whole run.
const char* DescriptionOf(config::UniversalRewardType type) {
    switch (type) {
        case config::UniversalRewardType::Elixir:
            return "BuyResourcePopupBase_DescriptionText";
        case config::UniversalRewardType::Jetton:
            return "BuyResourcePopupBase_DescriptionText_Jettons";
        case config::UniversalRewardType::Worker:
            return "BuyResourcePopupBase_DescriptionText_Worker";
        case config::UniversalRewardType::Coin:
            return "BuyResourcePopupBase_DescriptionText_Coin";
        case config::UniversalRewardType::TimePotion:
            return "BuyResourcePopupBase_DescriptionText_TimePotion";
        case config::UniversalRewardType::RandomCard:
            return "BuyResourcePopupBase_DescriptionText_RandomCard";
        case config::UniversalRewardType::Dynamite:
            return "BuyResourcePopupBase_DescriptionText_Dynamite";
        default:
            return "";
    }
}

// The audio system may have no instance, in which case there is nothing to stop.
void StopSpecialActionSound() {
    if (field::view::IAudioController* audio = field::view::AudioSystem::Instance()) {
        audio->Sound().Stop(tobrins::common::SoundType::SpecialAction);
    }
}

}  // namespace

// Takes the four properties themselves and not their present values, so popups can both subscribe
// to them and read Value() later, after the queue has moved.
ShopBuyItemPopupController::FreeChestState ShopBuyItemPopupController::FreeChestsOf(
    const balance::FreeChestInfo& info) {
    return FreeChestState{info.NextFreeChest(), info.IsFreeChestAvailable(), info.IsAdChestAvailable(),
                          info.TimeUntilNextAvailableChest()};
}

// These two fields stay the same for the controller's life; the reward is set by each chest show.
// The one request serves both the rewarded video and the impression calls, so they all describe
// the same ad.
ShopBuyItemPopupController::ShopBuyItemPopupController(Services services) : services_(std::move(services)) {
    adRequest_.Amount = "1";
    adRequest_.AdSource = tobrins::ads::AdSource::Chest;
}

ShopBuyItemPopupController::~ShopBuyItemPopupController() = default;

// Null means the price cannot be checked: either there is no resource utility or the lookup threw.
// Callers then leave the popup's CanBuy unset and still show the price.
const userdata::IReadOnlyResource* ShopBuyItemPopupController::ResourceOf(
    config::UniversalRewardType type) const {
    if (services_.Resources == nullptr) {
        return nullptr;
    }
    // The lookup reports an unknown kind by throwing. Catching it here keeps the exception out of
    // the popup coroutines, which would otherwise end before their popup is filled.
    try {
        return &services_.Resources->GetResourceReadOnly(type);
    } catch (const std::exception& error) {
        platform::log::Logger::Error("Shop> no resource {} to pay with: {}", static_cast<int>(type),
                                     error.what());
        return nullptr;
    }
}

// Combines the chest's description with the state of ads and of the free queue. The ads-disabled
// flag is read once per fill, whereas the loaded state of the rewarded ad is passed on as a
// stream.
BuyChestPopupProvider::SpecificViewData ShopBuyItemPopupController::GetBuyChestData(
    const std::string& chestId, bool isFree, const std::optional<config::ChestState>& state) const {
    BuyChestPopupProvider::SpecificViewData data;
    data.Chest = services_.Chests.Describe(chestId, chestinfo::ChestInfoSources::Level::Current);
    // Both parts are needed: without a description there is nothing to overwrite, and without a
    // rolled state, as with a paid chest, the described contents stay as they are.
    if (data.Chest.has_value() && state.has_value()) {
        // The queued chest shows what was rolled with it.
        data.Chest->GuaranteedInfo = balance::ChestContentInfoService::GetGuaranteedContent(*state);
        data.Chest->RandomInfo = balance::ChestContentInfoService::GetRandomContent(*state);
    }
    data.IsFree = isFree;
    data.IsNoAdsActive = services_.NoAds != nullptr && services_.NoAds->AreAdsDisabled();
    if (services_.FreeChests.has_value()) {
        data.IsFreeChestAvailable = services_.FreeChests->IsFreeChestAvailable;
        data.IsAdChestAvailable = services_.FreeChests->IsAdChestAvailable;
        data.ReplenishRemainingTime = services_.FreeChests->TimeUntilNextAvailableChest;
    }
    if (services_.RewardedAds != nullptr) {
        data.IsRewardedAdLoaded = services_.RewardedAds->IsRewardedAdLoadedStream();
    }
    return data;
}

// Called when the popup opens and again after a free chest is taken. It reads the queue anew each
// time, so the second call shows the chest that is then at the head.
void ShopBuyItemPopupController::FillChest(BuyChestPopupProvider& popup,
                                           const tobrins::shop::ChestBuyData& offer) {
    std::string shownId = offer.ChestId;
    std::optional<config::ChestState> state;
    if (offer.IsFreeChest && services_.FreeChests.has_value()) {
        const userdata::NextFreeChest next = services_.FreeChests->NextFreeChest.Value();
        // A queue head without an id falls back to the chest named in the offer. The state is
        // taken from the same snapshot, so id and contents belong together.
        shownId = next.Id.value_or(offer.ChestId);
        state = next.State;
    }
    BuyItemPopupProvider::ViewData view;
    if (const userdata::IReadOnlyResource* resource = ResourceOf(offer.Resource)) {
        const BigInteger target = offer.ResourceAmount;
        const bool free = offer.IsFreeChest;
        // A free chest can be bought whatever the player holds. For a paid one with a price of 50,
        // holding 30 gives {false, 30, 50} and holding exactly 50 gives {true, 50, 50}. The price
        // and the free flag are copied, since the lambda outlives this call.
        view.CanBuy = CreateCanBuyProperty(
            *resource,
            [target, free](const BigInteger& value) {
                return CanBuyData{free || value >= target, value, target};
            },
            popup);
    }
    view.Cost = {tobrins::common::BigIntExtensions::ToReadable(offer.ResourceAmount),
                 platform::ui::Color::White(), offer.Resource};
    BuyChestPopupProvider::SpecificViewData specific = GetBuyChestData(shownId, offer.IsFreeChest, state);
    // A chest that could not be described shows its raw id in place of a name.
    view.ResourceNameToken =
        specific.Chest.has_value() ? specific.Chest->ChestConfig.ChestNameToken() : shownId;
    popup.SetValue(std::move(view));
    popup.SetSpecificValue(specific);
}

platform::task::Task<> ShopBuyItemPopupController::ShowChestBuyPopup(tobrins::shop::ChestBuyData chestBuyData,
                                                                     BuyCallback buy,
                                                                     CantBuyCallback cantBuy) {
    // Set before the popup is shown, because the subscriptions made below may report impressions
    // with this request. A further chest show on the same controller overwrites it.
    adRequest_.Reward = chestBuyData.ChestId;
    BuyChestPopupProvider* popup = co_await services_.Popups->ShowPopupOfType<BuyChestPopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    FillChest(*popup, chestBuyData);
    const std::shared_ptr<ShopBuyItemPopupController> self = shared_from_this();
    // The handlers hold a ComponentRef and not the raw pointer, since the popup may be gone when
    // they run; Get() is therefore checked for null.
    const platform::ui::ComponentRef<BuyChestPopupProvider> view(popup);
    popup->BuyStream()
        .Subscribe([self, view, chestBuyData, buy] {
            BuyChestPopupProvider* shown = view.Get();
            // With a caller's callback the popup closes first and the purchase is left entirely to
            // the caller: no ad is shown here and the purchase controller is not called.
            if (buy) {
                if (shown != nullptr) {
                    shown->Close();
                }
                buy();
                return;
            }
            self->OnChestBuy(chestBuyData, shown).Forget();
        })
        .AddTo(*popup);
    popup->CantBuyStream()
        .Subscribe([self, view, cantBuy](const BigInteger& missing) {
            if (cantBuy) {
                if (BuyChestPopupProvider* shown = view.Get()) {
                    shown->Close();
                }
                cantBuy(missing);
            } else if (self->services_.Utilities != nullptr) {
                self->services_.Utilities->OfferToBuyRubies(missing);
            }
        })
        .AddTo(*popup);
    const bool isFree = chestBuyData.IsFreeChest;
    popup->CloseStream().Subscribe([self, isFree] { self->OnChestBuyClose(isFree); }).AddTo(*popup);
    if (services_.FreeChests.has_value()) {
        // Subscribed before the loaded stream below, so an impression may start with the stored
        // adLoaded_, which is false at first. The loaded stream then updates both the field and
        // the impression.
        services_.FreeChests->IsAdChestAvailable
            .Subscribe([self](bool available) { self->OnAdChestAvailableChanged(available); })
            .AddTo(*popup);
        services_.FreeChests->IsFreeChestAvailable
            .Subscribe([self](bool available) {
                if (available && self->services_.Impressions != nullptr) {
                    self->services_.Impressions->RegisterFreeImpression();
                }
            })
            .AddTo(*popup);
    }
    if (services_.RewardedAds != nullptr) {
        services_.RewardedAds->IsRewardedAdLoadedStream()
            .Subscribe([self](bool loaded) {
                self->adLoaded_ = loaded;
                if (self->services_.Impressions != nullptr) {
                    self->services_.Impressions->TrySetIsAdLoaded(loaded);
                }
            })
            .AddTo(*popup);
    }
}

// The skip signal is sent only when a free offer is closed while the ad chest is still available,
// that is, when the player leaves an ad on the table. The impression is finished on every close,
// paid chests included.
void ShopBuyItemPopupController::OnChestBuyClose(bool isFreeChest) {
    const bool adChest = services_.FreeChests.has_value() && services_.FreeChests->IsAdChestAvailable.Value();
    if (isFreeChest && adChest && services_.AdSkip != nullptr) {
        services_.AdSkip->OnNext();
    }
    if (services_.Impressions != nullptr) {
        services_.Impressions->TryFinish(adRequest_);
    }
}

// An impression spans the time in which the ad chest is available: it starts when the flag turns
// true and finishes when it turns false or the popup closes.
void ShopBuyItemPopupController::OnAdChestAvailableChanged(bool available) {
    if (services_.Impressions == nullptr) {
        return;
    }
    if (!available) {
        services_.Impressions->TryFinish(adRequest_);
        return;
    }
    services_.Impressions->TryStart(adRequest_);
    // The loaded stream may have reported before this impression started, so the last known state
    // is handed over again after the start.
    services_.Impressions->TrySetIsAdLoaded(adLoaded_);
}

platform::task::Task<> ShopBuyItemPopupController::OnChestBuy(tobrins::shop::ChestBuyData chestBuyData,
                                                              BuyChestPopupProvider* shown) {
    // A second tap while the ad or the purchase is running is dropped, so one offer is not bought
    // twice. Each exit after the flag is set has to clear it, or later taps would be ignored too.
    if (chestPurchaseInProgress_) {
        co_return;
    }
    chestPurchaseInProgress_ = true;
    // Keeps this controller for the whole purchase, the ad included.
    const std::shared_ptr<ShopBuyItemPopupController> self = shared_from_this();
    const platform::ui::ComponentRef<BuyChestPopupProvider> popup(shown);
    // Decided once, before the ad. Availability may change during the video, and the branches
    // below must all follow the same answer.
    const bool adChest = chestBuyData.IsFreeChest && services_.FreeChests.has_value() &&
                         services_.FreeChests->IsAdChestAvailable.Value();
    const bool adsDisabled = services_.NoAds != nullptr && services_.NoAds->AreAdsDisabled();
    bool adWatched = false;
    if (adChest && !adsDisabled) {
        bool completed = false;
        if (services_.RewardedAds != nullptr) {
            platform::task::Task<bool> ad = services_.RewardedAds->ShowRewardedVideo(adRequest_);
            completed = co_await ad;
        }
        // An unfinished video, or no ad service at all, ends the attempt: the popup closes and
        // nothing is purchased. The popup is looked up again because it may have closed during the
        // wait.
        if (!completed) {
            if (BuyChestPopupProvider* open = popup.Get()) {
                open->Close();
            }
            chestPurchaseInProgress_ = false;
            co_return;
        }
        if (services_.Impressions != nullptr) {
            services_.Impressions->SendAdsRewardEvent(adRequest_);
        }
        adWatched = true;
    } else if (adChest) {
        // The player owns no-ads: the ad is skipped and counts as watched.
        if (services_.CountSkippedAd) {
            services_.CountSkippedAd();
        }
        if (services_.Impressions != nullptr) {
            services_.Impressions->SendAdsRewardEvent(adRequest_);
        }
    }
    services_.Purchases->PurchaseChest(chestBuyData, adWatched);
    // Filling comes after the purchase so that a free offer shows the queue as the purchase left
    // it. A paid chest is a single purchase, so its popup closes.
    if (BuyChestPopupProvider* open = popup.Get()) {
        if (chestBuyData.IsFreeChest) {
            FillChest(*open, chestBuyData);
        } else {
            open->Close();
        }
    }
    chestPurchaseInProgress_ = false;
}

// Without the free-use service the count is 0, which makes the potion a paid one.
std::int32_t ShopBuyItemPopupController::FreeUses(const std::string& slotId) const {
    return services_.FreeTimeAccelerations != nullptr
               ? services_.FreeTimeAccelerations->RemainingFreeAccelerations(slotId).Value()
               : 0;
}

void ShopBuyItemPopupController::FillPotion(BuyTimePotionPopupProvider& popup, const std::string& slotId,
                                            const config::ShopTimeAccelerationPotionConfig& config) {
    const std::int32_t uses = FreeUses(slotId);
    // Free uses count only for a potion that can be accumulated. With 2 uses left and
    // CanBeAccumulated false the gem price still applies, although the count of 2 is passed to the
    // popup.
    const bool free = config.CanBeAccumulated && uses >= 1;
    BuyItemPopupProvider::ViewData value;
    if (const userdata::IReadOnlyResource* gems = ResourceOf(config::UniversalRewardType::Gem)) {
        const BigInteger price(config.PriceInGems);
        value.CanBuy = CreateCanBuyProperty(
            *gems,
            [price, free](const BigInteger& held) {
                return CanBuyData{free || held >= price, held, price};
            },
            popup);
    }
    value.Cost = {std::to_string(config.PriceInGems), platform::ui::Color::White(),
                  config::UniversalRewardType::Gem};
    value.ResourceNameToken = "TimePotion";
    popup.SetValue(std::move(value));
    BuyTimePotionPopupProvider::SpecificViewData specific;
    specific.Portrait.Icon = SlotIcon(slotId);
    specific.Portrait.Amount = PotionDuration(config.AcceleratedSeconds);
    specific.IsFree = free;
    specific.RemainingUses = uses;
    specific.NameToken = SlotName(kSlotNamePrefix, slotId);
    popup.SetSpecificValue(specific);
}

platform::task::Task<> ShopBuyItemPopupController::ShowResourceBuyPopup(
    std::string slotId, const config::ShopTimeAccelerationPotionConfig& config) {
    BuyTimePotionPopupProvider* popup =
        co_await services_.Popups->ShowPopupOfType<BuyTimePotionPopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    FillPotion(*popup, slotId, config);
    const std::shared_ptr<ShopBuyItemPopupController> self = shared_from_this();
    const platform::ui::ComponentRef<BuyTimePotionPopupProvider> view(popup);
    // The config is kept by address until the popup's subscription ends, well after this coroutine
    // has finished. A temporary config would leave the buy handler with a dangling pointer.
    const config::ShopTimeAccelerationPotionConfig* potion = &config;
    popup->BuyStream()
        .Subscribe([self, view, slotId, potion] { self->OnPotionBuy(view, slotId, potion).Forget(); })
        .AddTo(*popup);
    popup->CantBuyStream()
        .Subscribe([self](const BigInteger& missing) { self->OfferGems(missing); })
        .AddTo(*popup);
}

// Runs detached through Forget(), so the slot id is taken by value and lives in the coroutine
// frame across the wait. The order is: apply popup, sound stop, purchase, refill.
platform::task::Task<> ShopBuyItemPopupController::OnPotionBuy(
    platform::ui::ComponentRef<BuyTimePotionPopupProvider> view, std::string slotId,
    const config::ShopTimeAccelerationPotionConfig* potion) {
    // Keeps this controller until the purchase is done, the apply popup included.
    const std::shared_ptr<ShopBuyItemPopupController> self = shared_from_this();
    const std::shared_ptr<timepotion::ApplyTimePotionPopupController> apply =
        services_.Popups->CreateController<timepotion::ApplyTimePotionPopupController>();
    // Without an apply controller the purchase goes ahead at once. Otherwise it waits until Show
    // completes; the local shared_ptr keeps that controller alive meanwhile.
    if (apply != nullptr) {
        co_await apply->Show(potion->AcceleratedSeconds,
                             {SlotIcon(slotId), PotionDuration(potion->AcceleratedSeconds)});
    }
    StopSpecialActionSound();
    services_.Purchases->PurchaseTimePotion(slotId, *potion);
    // The popup stays open with the uses left, and a price that asks for gems once they are gone.
    if (BuyTimePotionPopupProvider* open = view.Get()) {
        FillPotion(*open, slotId, *potion);
    }
}

platform::task::Task<> ShopBuyItemPopupController::ShowResourceBuyPopup(
    std::string slotId, const config::ShopElixirConfig& config) {
    // The lambda does not use the slot id, so it can be moved on. It captures the purchase
    // controller and the config's address, not this controller.
    return ShowPackPopup(
        std::move(slotId), config.Amount, config.PriceInGems, "MagicDust", kElixirSlotNamePrefix,
        "BuyResourcePopupBase_DescriptionText",
        [purchases = services_.Purchases, pack = &config] { purchases->PurchaseResource(*pack); });
}

platform::task::Task<> ShopBuyItemPopupController::ShowResourceBuyPopup(
    std::string slotId, const config::ShopCrystalConfig& config) {
    // The slot id is copied here, not moved, because the lambda captures it as well. The order in
    // which arguments are evaluated is not fixed, so a move could empty the string before the
    // capture.
    return ShowPackPopup(slotId, config.Amount, config.PriceInGems, "CrystalReward", kSlotNamePrefix,
                         "BuyResourcePopupBase_DescriptionCrystalText",
                         [purchases = services_.Purchases, pack = &config, slotId] {
                             purchases->PurchaseResource(*pack, slotId);
                         });
}

// Shared by elixir and crystal packs, which differ in their texts and in the purchase function.
// The strings are taken by value to survive the wait for the popup; the name prefix is a bare
// pointer and must point to storage that lasts, as the constants above do.
platform::task::Task<> ShopBuyItemPopupController::ShowPackPopup(std::string slotId, std::int32_t amount,
                                                                 std::int32_t priceInGems, std::string header,
                                                                 const char* namePrefix,
                                                                 std::string description,
                                                                 std::function<void()> purchase) {
    BuyResourcePopupProvider* popup = co_await services_.Popups->ShowPopupOfType<BuyResourcePopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    BuyItemPopupProvider::ViewData value;
    const BigInteger price(priceInGems);
    if (const userdata::IReadOnlyResource* gems = ResourceOf(config::UniversalRewardType::Gem)) {
        value.CanBuy = CreateCanBuyProperty(
            *gems,
            [price](const BigInteger& held) {
                return CanBuyData{held >= price, held, price};
            },
            *popup);
    }
    value.Cost = {std::to_string(priceInGems), platform::ui::Color::White(),
                  config::UniversalRewardType::Gem};
    value.ResourceNameToken = std::move(header);
    popup->SetValue(std::move(value));
    BuyResourcePopupProvider::SpecificViewData specific;
    specific.Resource.Icon = SlotIcon(slotId);
    specific.Resource.Amount = std::to_string(amount);
    specific.NameToken = SlotName(namePrefix, slotId);
    specific.DescriptionToken = std::move(description);
    popup->SetSpecificValue(specific);

    const std::shared_ptr<ShopBuyItemPopupController> self = shared_from_this();
    const platform::ui::ComponentRef<BuyResourcePopupProvider> view(popup);
    popup->BuyStream()
        .Subscribe([self, view, purchase] {
            // Listeners are told after the purchase call has returned, so they see its effects; if
            // it throws, neither the signal nor the close follows. The popup closes last and may
            // already be gone by then.
            purchase();
            self->successfulPurchased_.OnNext(platform::reactive::Unit{});
            if (BuyResourcePopupProvider* open = view.Get()) {
                open->Close();
            }
        })
        .AddTo(*popup);
    popup->CantBuyStream()
        .Subscribe([self](const BigInteger& missing) { self->OfferGems(missing); })
        .AddTo(*popup);
}

// Here the caller does the paying: neither the purchase controller nor the SuccessfulPurchased
// stream is involved. The handlers capture only the popup reference and the callbacks, so this
// popup does not keep the controller alive.
platform::task::Task<> ShopBuyItemPopupController::ShowResourceBuyPopup(
    config::UniversalRewardType priceType, BigInteger priceAmount,
    config::RewardViewInfoService::ViewData reward, BuyCallback buy, CantBuyCallback cantBuy) {
    BuyResourcePopupProvider* popup = co_await services_.Popups->ShowPopupOfType<BuyResourcePopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    BuyItemPopupProvider::ViewData value;
    if (const userdata::IReadOnlyResource* resource = ResourceOf(priceType)) {
        value.CanBuy = CreateCanBuyProperty(
            *resource,
            [priceAmount](const BigInteger& held) {
                return CanBuyData{held >= priceAmount, held, priceAmount};
            },
            *popup);
    }
    value.Cost = {priceAmount.ToString(), platform::ui::Color::White(), priceType};
    const std::string label = reward.Label.value_or("");
    value.ResourceNameToken = label;
    popup->SetValue(std::move(value));
    BuyResourcePopupProvider::SpecificViewData specific;
    specific.Resource.Icon = reward.SpriteName.value_or("");
    // Coin amounts use the readable form and other rewards the plain number. The price above is
    // written as a plain number for every resource.
    specific.Resource.Amount = reward.RewardType == config::UniversalRewardType::Coin
                                   ? tobrins::common::BigIntExtensions::ToReadable(reward.Value)
                                   : reward.Value.ToString();
    // A potion reward's value also goes to the popup as a 64-bit time, next to the amount text set
    // above.
    if (reward.RewardType == config::UniversalRewardType::TimePotion) {
        specific.Resource.ShowTime = true;
        specific.Resource.Time = reward.Value.ToInt64();
    }
    specific.NameToken = label;
    specific.DescriptionToken = DescriptionOf(reward.RewardType);
    popup->SetSpecificValue(specific);

    const platform::ui::ComponentRef<BuyResourcePopupProvider> view(popup);
    popup->BuyStream()
        .Subscribe([view, buy] {
            // The popup closes before the callback runs, in both handlers, so the caller's code
            // starts with this popup already told to close. The callbacks are checked because
            // calling an empty std::function throws.
            if (BuyResourcePopupProvider* open = view.Get()) {
                open->Close();
            }
            if (buy) {
                buy();
            }
        })
        .AddTo(*popup);
    popup->CantBuyStream()
        .Subscribe([view, cantBuy](const BigInteger& missing) {
            if (BuyResourcePopupProvider* open = view.Get()) {
                open->Close();
            }
            if (cantBuy) {
                cantBuy(missing);
            }
        })
        .AddTo(*popup);
}

// The can't-buy path of potions and packs. Without the shop utilities no offer is made and the
// popup stays open.
void ShopBuyItemPopupController::OfferGems(const BigInteger& missing) {
    if (services_.Utilities != nullptr) {
        services_.Utilities->OfferToBuyRubies(missing);
    }
}

}  // namespace tobrins::ui::popup::shop
