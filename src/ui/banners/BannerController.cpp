/*
 * Reacts to popups and windows as they open, puts one of three no-ads banners in a view's slot and
 * wires a view's no-ads button. Both streams lead to OnViewShown, which tests the view for the two
 * interfaces. A slot goes on to Refill, which picks a banner by priority and calls the matching
 * Set method. That method builds the banner through PutBanner and subscribes to the ticker or to
 * promotion changes, which later update, hide or refill the slot. The callbacks share one Slot
 * record. Initialize has to run first, as no opened view is heard before it.
 */
#include "ui/banners/BannerController.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "ads/INoAdsService.h"
#include "common/ISpriteProvider.h"
#include "common/SecondTickerService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "promotions/IActivePromotions.h"
#include "promotions/IPromotionsViewService.h"
#include "shop/VIPSubscriptionService.h"
#include "ui/banners/IBannerProvider.h"
#include "ui/banners/IDisableAdBannerButtonProvider.h"
#include "ui/banners/PermanentNoAdsBanner.h"
#include "ui/banners/TemporaryNoAdsBanner.h"
#include "ui/banners/TemporaryNoAdsBanner_Active.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/WindowController.h"
#include "userdata/INoAdsDataProvider.h"

namespace tobrins::ui::banners {

namespace {

using platform::engine::GameObject;

// The doubled-income popup offers a break from ads even while one runs, since doubling its
// income is what an ad would give there.
constexpr std::string_view kBannerDoubledIncomePopup = "AdsDoubledIncomePopupProvider";

// Compares the part of the runtime type name after the last "::", so
// "a::b::AdsDoubledIncomePopupProvider" matches. A class derived from that popup has its own type
// name and does not match.
bool IsExactlyDoubledIncomePopup(const platform::engine::Behaviour& view) {
    const std::string name = platform::engine::TypeNameOf(typeid(view));
    const std::size_t scope = name.rfind("::");
    const std::string_view unqualified =
        scope == std::string::npos ? std::string_view(name) : std::string_view(name).substr(scope + 2);
    return unqualified == kBannerDoubledIncomePopup;
}

// A destroyed object can still be reachable for a while, so a successful lock alone does not prove
// that the banner is in use.
bool IsBannerAlive(const std::weak_ptr<GameObject>& object) {
    const auto alive = object.lock();
    return alive != nullptr && !alive->IsDestroyed();
}

}  // namespace

// One banner slot of a view that opened.
struct BannerController::Slot {
    // Weak, so that the callbacks holding this record do not keep a closed view's object alive.
    std::weak_ptr<GameObject> holder;
    bool isDoubledIncomePopup = false;
};

// The services are kept as references and must outlive the controller.
BannerController::BannerController(popup::PopupController& popupController,
                                   window::WindowController& windowController,
                                   tobrins::promotions::IPromotionsViewService& promotionsViewService,
                                   tobrins::promotions::IActivePromotions& promotionsController,
                                   tobrins::common::SecondTickerService& secondTicker,
                                   ads::INoAdsService& noAdsService,
                                   userdata::INoAdsDataProvider& noAdsDataProvider, BannerTemplates templates,
                                   Sprites sprites,
                                   tobrins::shop::VIPSubscriptionService& vipSubscriptionService)
    : popupController_(popupController),
      windowController_(windowController),
      promotionsViewService_(promotionsViewService),
      promotionsController_(promotionsController),
      secondTicker_(secondTicker),
      noAdsService_(noAdsService),
      noAdsDataProvider_(noAdsDataProvider),
      templates_(std::move(templates)),
      sprites_(std::move(sprites)),
      vipSubscriptionService_(vipSubscriptionService) {}

BannerController::~BannerController() {
    disposables_.Clear();
}

void BannerController::Initialize() {
    disposables_.Add(popupController_.PopupShowStreamObject().Subscribe(
        [this](popup::BasePopupProvider* popup) { OnViewShown(popup); }));
    disposables_.Add(windowController_.WindowOpenStreamObject().Subscribe(
        [this](const window::WindowController::SourceAndWindow& opened) { OnViewShown(opened.second); }));
}

// Ends the popup and window subscriptions. Those made for banners and buttons are not held here;
// AddTo attaches them to their own objects.
void BannerController::Dispose() {
    disposables_.Clear();
}

void BannerController::OnViewShown(platform::engine::Behaviour* view) {
    if (view == nullptr) {
        return;
    }
    // The two tests are independent: a view that implements both interfaces gets a banner and a
    // wired button.
    if (auto* provider = dynamic_cast<IBannerProvider*>(view)) {
        OnNewBannerProviderShowed(*provider, *view);
    }
    if (auto* provider = dynamic_cast<IDisableAdBannerButtonProvider*>(view)) {
        OnNewBannerButton(*provider);
    }
}

void BannerController::OnNewBannerProviderShowed(IBannerProvider& provider,
                                                 platform::engine::Behaviour& view) {
    GameObject* holder = provider.BannerHolder();
    if (holder == nullptr || holder->IsDestroyed()) {
        return;
    }
    // Shared with the callbacks of the banner, which need the slot after this call has returned.
    auto slot = std::make_shared<Slot>();
    slot->holder = holder->Weak();
    slot->isDoubledIncomePopup = IsExactlyDoubledIncomePopup(view);
    Refill(slot);
}

void BannerController::Refill(const std::shared_ptr<Slot>& slot) {
    const auto holder = slot->holder.lock();
    if (holder == nullptr || holder->IsDestroyed()) {
        return;
    }
    // Hidden first, so that a slot with no banner to show ends up hidden. The previous banner is
    // then still a living child, and a temporary offer's banner keeps listening and can refill the
    // slot on a later change.
    SetBannerProviderObjectActive(*holder, false);
    // During a break the doubled-income popup skips this branch and goes on to the offers below.
    if (noAdsService_.AreAdsDisabledTemporary() && !slot->isDoubledIncomePopup) {
        SetActiveTemporaryBanner(slot);
        return;
    }
    std::string promotionId;
    if (promotionsController_.TryGetActiveTemporaryNoAdsForBannersView(promotionId)) {
        SetTemporaryNoAdsPromotion(slot, promotionId);
        return;
    }
    if (promotionsController_.TryGetActivePermanentNoAdsForBannersView(promotionId)) {
        SetPermanentNoAdsPromotion(slot, promotionId);
    }
}

// An active VIP subscription overrides `show`. It is looked up on each call, so a later tick or
// promotion change picks up a new subscription state.
void BannerController::SetBannerProviderObjectActive(GameObject& holder, bool show) const {
    holder.SetActive(show && !vipSubscriptionService_.IsSubscriptionActive());
}

GameObject* BannerController::PutBanner(GameObject& holder, std::string_view viewName) {
    SetBannerProviderObjectActive(holder, true);
    // The loop runs over its own copy of the list, so destroying children cannot disturb it.
    const std::vector<GameObject*> children = holder.Children();
    for (GameObject* child : children) {
        platform::engine::Destroy(*child);
    }
    // The template is asked for on each fill, after the old banner has been given up. When none is
    // found, the slot has therefore already lost its former content.
    const platform::engine::ViewTemplate bannerTemplate =
        templates_ ? templates_(viewName) : platform::engine::ViewTemplate();
    if (bannerTemplate.IsEmpty()) {
        platform::log::Logger::Error("Banners> No template for {}; the slot stays empty", viewName);
        return nullptr;
    }
    return bannerTemplate.Instantiate(holder);
}

void BannerController::SetActiveTemporaryBanner(const std::shared_ptr<Slot>& slot) {
    // Refill holds the holder locked while it calls this, so the lock cannot fail here; the same
    // goes for the two promotion methods.
    const auto holder = slot->holder.lock();
    GameObject* object = PutBanner(*holder, TemporaryNoAdsBanner_Active::ViewName);
    auto* banner = object != nullptr ? object->GetComponent<TemporaryNoAdsBanner_Active>() : nullptr;
    // Either the template was missing or its root lacks the component; no subscription is made in
    // that case.
    if (banner == nullptr) {
        return;
    }
    // The end time is handed over once; the ticks below just refresh the display.
    banner->Fill(noAdsDataProvider_.NoAdsData().ReadOnly().TemporaryAdsDisableEndTime);
    const std::weak_ptr<GameObject> bannerObject = object->Weak();
    secondTicker_.SecondPassedStream()
        .Subscribe([this, slot, bannerObject, banner](const platform::reactive::Unit&) {
            // `banner` is a raw pointer, so this check has to come before its use.
            if (!IsBannerAlive(bannerObject)) {
                return;
            }
            banner->UpdateTime();
            // When the break ends, the slot is hidden at the next tick; it is not refilled with an
            // offer.
            if (const auto shownIn = slot->holder.lock()) {
                SetBannerProviderObjectActive(*shownIn, noAdsService_.AreAdsDisabledTemporary());
            }
        })
        .AddTo(*object);
}

void BannerController::SetTemporaryNoAdsPromotion(const std::shared_ptr<Slot>& slot,
                                                  const std::string& promotionId) {
    const auto holder = slot->holder.lock();
    GameObject* object = PutBanner(*holder, TemporaryNoAdsBanner::ViewName);
    auto* banner = object != nullptr ? object->GetComponent<TemporaryNoAdsBanner>() : nullptr;
    if (banner == nullptr) {
        return;
    }
    // The local shared pointer keeps the icons alive through Fill. It may be null, and Fill then
    // runs without a provider.
    const auto sprites = sprites_ ? sprites_() : nullptr;
    banner->SetSpriteProvider(sprites.get());
    banner->Fill(promotionsViewService_.GetPromotionViewModel(promotionId));
    // The banner was lent a raw pointer, which must be taken back before the local owner goes out
    // of scope.
    banner->SetSpriteProvider(nullptr);
    const std::weak_ptr<GameObject> bannerObject = object->Weak();
    banner->BuyButtonClicked()
        .Subscribe([this, bannerObject](const tobrins::promotions::PromotionViewData& data) {
            if (IsBannerAlive(bannerObject)) {
                promotionsViewService_.ShowPromotionPopup(data.PromotionId, "SetTemporaryNoAdsPromotion",
                                                          __FILE__);
            }
        })
        .AddTo(*object);
    // A change runs the whole choice again, so this banner is replaced by a new one, perhaps of
    // another kind, or the slot is hidden.
    promotionsController_.DataChanged()
        .Subscribe([this, slot, bannerObject](const platform::reactive::Unit&) {
            // A banner already replaced waits for the end of the frame to go; it refills nothing.
            if (IsBannerAlive(bannerObject)) {
                Refill(slot);
            }
        })
        .AddTo(*object);
}

void BannerController::SetPermanentNoAdsPromotion(const std::shared_ptr<Slot>& slot,
                                                  const std::string& promotionId) {
    const auto holder = slot->holder.lock();
    GameObject* object = PutBanner(*holder, PermanentNoAdsBanner::ViewName);
    auto* banner = object != nullptr ? object->GetComponent<PermanentNoAdsBanner>() : nullptr;
    if (banner == nullptr) {
        return;
    }
    banner->Fill(promotionsViewService_.GetPromotionViewModel(promotionId));
    const std::weak_ptr<GameObject> bannerObject = object->Weak();
    banner->BuyButtonClicked()
        .Subscribe([this, bannerObject](const tobrins::promotions::PromotionViewData& data) {
            if (IsBannerAlive(bannerObject)) {
                promotionsViewService_.ShowPromotionPopup(data.PromotionId, "SetPermanentNoAdsPromotion",
                                                          __FILE__);
            }
        })
        .AddTo(*object);
    // Unlike the temporary offer, a change here keeps the banner and just shows or hides the slot,
    // depending on whether a permanent offer is still active.
    promotionsController_.DataChanged()
        .Subscribe([this, slot, bannerObject](const platform::reactive::Unit&) {
            if (!IsBannerAlive(bannerObject)) {
                return;
            }
            // Needed as the output argument; its content is not read.
            std::string stillActive;
            if (const auto shownIn = slot->holder.lock()) {
                SetBannerProviderObjectActive(
                    *shownIn, promotionsController_.TryGetActivePermanentNoAdsForBannersView(stillActive));
            }
        })
        .AddTo(*object);
}

void BannerController::OnNewBannerButton(IDisableAdBannerButtonProvider& provider) {
    // This object bounds the life of the click subscription, so without a living one the button is
    // not wired.
    GameObject* bounds = provider.NoAdsButtonProvider();
    if (bounds == nullptr || bounds->IsDestroyed()) {
        return;
    }
    provider.BuyButtonClicked()
        .Subscribe([this](const tobrins::promotions::PromotionViewData& data) {
            promotionsViewService_.ShowPromotionPopup(data.PromotionId, "OnNewBannerButton", __FILE__);
        })
        .AddTo(*bounds);
}

}  // namespace tobrins::ui::banners
