/*
 * Lays out a hidden subscription banner inside a popup panel and decides whether it appears. Build
 * makes the objects and hands them to the banner component, and Find gets that component back from
 * the panel by the same child name. CheckVipBannerState then reads the subscription and the
 * running offer, fills the texts and ties two subscriptions to the banner's object: one toggles it
 * as the player's subscription changes, the other opens the offer's popup from its button.
 */
#include "ui/popup/watchad/VipBannerBlock.h"

#include <memory>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "promotions/IActivePromotions.h"
#include "promotions/IPromotionsViewService.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/promotions/VIPSubscriptionPromotionBaner.h"

namespace tobrins::ui::popup::watchad {

using platform::engine::GameObject;
using ui::promotions::VIPSubscriptionPromotionBaner;

VIPSubscriptionPromotionBaner& VipBannerBlock::Build(GameObject& panel, float y) {
    GameObject& root = panel.CreateChild(Name);
    auto& rect = platform::ui::RectTransform::Of(root);
    // Inside the panel's frame.
    rect.SetAnchors({0.12f, 0.5f}, {0.88f, 0.5f});
    // The width is a delta on top of the stretched anchors, which span 0.76 of the panel: a panel
    // 1000 units wide gives a banner 760 wide and 180 high.
    rect.SetSizeDelta({0.0f, 180.0f});
    rect.SetAnchoredPosition({0.0f, y});
    auto& background = root.AddComponent<platform::ui::Image>();
    tobrins::common::UILocale& header = commonpopups::parts::Text(root, "Header", 55.0f, 44.0f, "SimpleText");
    // The daily gifts on the left, the button on the right.
    auto gift = [&root](const char* name, float at) -> tobrins::common::UILocale& {
        tobrins::common::UILocale& text =
            commonpopups::parts::Text(root, name, at, 36.0f, "VipNoAdsBanner_EveryDayText");
        platform::ui::RectTransform::Of(text.Owner()).SetAnchors({0.05f, 0.5f}, {0.6f, 0.5f});
        return text;
    };
    tobrins::common::UILocale& gems = gift("Gems", 0.0f);
    tobrins::common::UILocale& elixir = gift("Elixir", -45.0f);
    platform::ui::Button& more =
        commonpopups::parts::LabelledButton(root, "More", 0.0f, -22.0f, "Button_Text_More");
    auto& moreRect = platform::ui::RectTransform::Of(more.Owner());
    // Both anchors meet in one point, so the button keeps its own width whatever the panel's; in a
    // banner 760 wide that point lies 608 from the left edge.
    moreRect.SetAnchors({0.8f, 0.5f}, {0.8f, 0.5f});
    // The label is found by name and used unchecked, so LabelledButton has to go on making a child
    // called Label.
    auto* moreLabel = more.Owner().FindChild("Label")->GetComponent<tobrins::common::UILocale>();
    auto& banner = root.AddComponent<VIPSubscriptionPromotionBaner>();
    banner.SetMultyContentParts({&background, &header});
    banner.SetVipParts({&elixir, &gems});
    banner.SetBanerParts({&more, moreLabel});
    // Hidden until CheckVipBannerState finds an offer, so a popup without one never shows unfilled
    // texts.
    root.SetActive(false);
    return banner;
}

VIPSubscriptionPromotionBaner* VipBannerBlock::Find(GameObject& panel) {
    GameObject* root = panel.FindChild(Name);
    return root != nullptr ? root->GetComponent<VIPSubscriptionPromotionBaner>() : nullptr;
}

void VipBannerBlock::CheckVipBannerState(VIPSubscriptionPromotionBaner* banner, GameObject* bannerHolder,
                                         bool hideHolderWhenSubscribed, const Sources& sources) {
    // An unset function counts as no subscription.
    const bool isSubscribed = sources.IsSubscriptionActive && sources.IsSubscriptionActive();
    std::string promotionId;
    const bool hasOffer = sources.Promotions != nullptr &&
                          sources.Promotions->TryGetActiveSubscriptionForBannersView(promotionId);
    const bool show = hasOffer && !isSubscribed;
    if (banner != nullptr) {
        // Set in both directions, before the early return, so a banner left visible by an earlier
        // check is hidden again.
        banner->Owner().SetActive(show);
    }
    if (!show) {
        // A missing offer alone does not hide the holder; the player must be subscribed as well.
        if (isSubscribed && hideHolderWhenSubscribed && bannerHolder != nullptr) {
            bannerHolder->SetActive(false);
        }
        return;
    }
    if (banner == nullptr) {
        platform::log::Logger::Error("Ads> the popup has no VIP banner; the offer {} is not shown",
                                     promotionId);
        return;
    }
    // An offer without a variant to show would leave the banner's texts unfilled.
    const tobrins::promotions::PromotionMultyContentViewData model =
        sources.PromotionsView != nullptr
            ? sources.PromotionsView->GetMultyContentPromotionViewModel(promotionId)
            : tobrins::promotions::PromotionMultyContentViewData{};
    if (model.contentListsCollection.empty()) {
        platform::log::Logger::Error("Ads> the VIP offer {} has no variants; its banner is not shown",
                                     promotionId);
        banner->Owner().SetActive(false);
        return;
    }
    banner->SetState(false);
    banner->Fill(model);
    GameObject& owner = banner->Owner();
    // The banner lives on this object, so the handler locks the weak handle before it touches the
    // raw banner pointer.
    const std::weak_ptr<GameObject> weak = owner.Weak();
    sources.SubscriptionStateChange
        .Subscribe([banner, weak](bool isActive) {
            const auto alive = weak.lock();
            if (alive == nullptr || banner->IsDestroyed()) {
                return;
            }
            // Looks at the subscription alone: if it ends while the popup is open, the banner
            // returns with the texts filled below.
            alive->SetActive(!isActive);
        })
        .AddTo(owner);
    // Copied out so that the click handler holds the service pointer and its own copy of the id,
    // not a reference to sources, which may be gone by the time of the tap.
    tobrins::promotions::IPromotionsViewService* view = sources.PromotionsView;
    banner->BuyButtonClicked()
        .Subscribe([view, promotionId](const tobrins::promotions::PromotionViewData&) {
            if (view != nullptr) {
                view->ShowPromotionPopup(promotionId, CallerName, "VipBannerBlock.cpp");
            }
        })
        .AddTo(owner);
}

}  // namespace tobrins::ui::popup::watchad
