/*
 * Builds the mega popup's object tree, then fills it with one view per offer and a bonus strip in
 * one scrolling vertical layout. PopupAwake resolves the tree's parts by path and forwards the
 * presses of the later button and the strip into the popup's own subjects. Fill then replaces the
 * offer views, places the strip after them and sets the top padding, in that order, because the
 * last two steps count the live offer views. The list of offer ids and view references is the
 * shared state; a view may die before its entry goes, so its reference is checked at each use.
 */
#include "ui/popup/promotions/MegaPromotionPopupProvider.h"

#include <utility>

#include "balance/CardViewModel.h"
#include "common/ServerTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/promotions/MegaPromotionBonusRewardsProvider.h"
#include "ui/promotions/PromotionConfigurableView.h"
#include "ui/promotions/PromotionView.h"

namespace tobrins::ui::popup::promotions {

using platform::engine::GameObject;
using ui::promotions::PromotionBuyClickEvent;
using ui::promotions::PromotionView;

namespace {

// Out of the layout at once; gone at the end of the frame.
void RemoveOfferView(PromotionView& view) {
    view.Owner().SetActive(false);
    platform::engine::Destroy(view.Owner());
}

}  // namespace

void MegaPromotionPopupProvider::Build(GameObject& root) {
    GameObject& content = BuildFrame(root, 0.85f);
    GameObject& background = content.CreateChild("Background");
    platform::ui::RectTransform::Of(background).StretchToParent();
    background.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    // The frame's close button is already in the content, so the background is moved to the front
    // of the child order to be drawn behind it.
    background.SetSiblingIndex(0);
    // Offers that do not fit above the later button scroll under a mask.
    GameObject& scroll = content.CreateChild("Scroll");
    platform::ui::RectTransform::Of(scroll).StretchToParent({0.0f, 170.0f}, {0.0f, -20.0f});
    GameObject& viewport = scroll.CreateChild("Viewport");
    auto& viewportRect = platform::ui::RectTransform::Of(viewport);
    viewportRect.StretchToParent();
    viewport.AddComponent<platform::ui::RectMask>();
    GameObject& offers = viewport.CreateChild("Offers");
    auto& offersRect = platform::ui::RectTransform::Of(offers);
    // Anchored and pivoted at the top, the list grows downwards. Its height starts at zero and
    // comes from the size fitter below, which follows the preferred height of the layout.
    offersRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    offersRect.SetPivot({0.5f, 1.0f});
    offersRect.SetSizeDelta({940.0f, 0.0f});
    auto& layout = offers.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    layout.SetSpacing(24.0f);
    // No offer exists at build time, so the layout starts with the padding for the strip alone;
    // UpdateTopOffset changes it once there are offers.
    layout.SetPadding({0.0f, 0.0f, OnlyRewardsTopOffset, 0.0f});
    offers.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::ContentSizeFitter::FitMode::PreferredSize);
    auto& scrollRect = scroll.AddComponent<platform::ui::ScrollRect>();
    scrollRect.SetContent(&offersRect);
    scrollRect.SetViewport(&viewportRect);
    scrollRect.SetHorizontal(false);
    MegaPromotionBonusRewardsProvider::Build(offers, "BonusRewards");
    commonpopups::parts::LabelledButton(content, "LaterButton", 0.0f, -700.0f, "PromotionPopup_LaterButton");
    // Added last, when the children that PopupAwake looks up by path are in place. Renaming one of
    // them here means changing its path there too.
    root.AddComponent<MegaPromotionPopupProvider>();
}

// The subscriptions are made here and not in Fill, so filling the popup again does not make a
// press or a claim arrive twice.
void MegaPromotionPopupProvider::PopupAwake() {
    background_ = ui::common::parts::ComponentAt<platform::ui::Image>(Owner(), "Content/Background");
    layoutGroup_ = ui::common::parts::ComponentAt<platform::ui::VerticalLayoutGroup>(
        Owner(), "Content/Scroll/Viewport/Offers");
    bonusRewards_ = ui::common::parts::ComponentAt<MegaPromotionBonusRewardsProvider>(
        Owner(), "Content/Scroll/Viewport/Offers/BonusRewards");
    laterButton_ = ui::common::parts::ComponentAt<platform::ui::Button>(Owner(), "Content/LaterButton");
    if (platform::ui::Button* later = laterButton_.Get(); later != nullptr) {
        later->OnClick()
            .Subscribe([this](const platform::reactive::Unit&) {
                laterButtonClick_.OnNext(platform::reactive::Unit{});
            })
            .AddTo(*this);
    }
    if (MegaPromotionBonusRewardsProvider* strip = bonusRewards_.Get(); strip != nullptr) {
        strip->ClaimButtonStream()
            .Subscribe([this](std::int32_t index) { claims_.OnNext(index); })
            .AddTo(*this);
    }
}

void MegaPromotionPopupProvider::Fill(const MegaPromotionViewData& data) {
    megaPromotionId_ = data.MegaPromotionId;
    // Kept before SetPromotions runs, since that hands the card source to the new offer views.
    cardModels_ = data.CardModel;
    // Without a background in the data the sprite already on the image stays.
    if (platform::ui::Image* background = background_.Get();
        background != nullptr && data.Background.has_value()) {
        background->SetSprite(data.Background);
    }
    SetPromotions(data.Promotions);
    SetBonusRewards(data);
    UpdateTopOffset();
    // Gives the new views a time at once, so they need not wait for the next UpdateTimer call from
    // outside.
    UpdateTimer(tobrins::common::ServerTime::CurrentUtc());
}

void MegaPromotionPopupProvider::DestroyPromotions() {
    for (auto& [id, view] : promotions_) {
        if (PromotionView* alive = view.Get(); alive != nullptr) {
            RemoveOfferView(*alive);
        }
    }
    // The list is emptied now although the objects last until the end of the frame, so
    // LiveOfferCount stops counting them immediately.
    promotions_.clear();
}

// Counts views and not entries: three entries of which one has lost its view give 2.
std::size_t MegaPromotionPopupProvider::LiveOfferCount() const {
    std::size_t count = 0;
    for (const auto& [id, view] : promotions_) {
        count += view.Get() != nullptr ? 1 : 0;
    }
    return count;
}

void MegaPromotionPopupProvider::SetPromotions(const std::vector<MegaPromotionViewData::Offer>& promotions) {
    DestroyPromotions();
    platform::ui::VerticalLayoutGroup* layout = layoutGroup_.Get();
    // The old views are gone by this point, so a popup without its layout ends up with an empty
    // list.
    if (Owner().IsDestroyed() || layout == nullptr) {
        return;
    }
    for (const MegaPromotionViewData::Offer& offer : promotions) {
        GameObject* placed = offer.View.Template.Instantiate(layout->Owner());
        if (placed == nullptr) {
            continue;
        }
        PromotionView* view = placed->GetComponent<PromotionView>();
        if (view == nullptr) {
            platform::log::Logger::Error("MegaPromotions> the template \"{}\" of {} has no offer view",
                                         offer.View.Template.Key(), offer.PromotionId);
            platform::engine::Destroy(*placed);
            continue;
        }
        view->BuyButtonClicked()
            .Subscribe([this](const tobrins::promotions::PromotionViewData& clicked) {
                buyButtonClick_.OnNext(PromotionBuyClickEvent{clicked, this});
            })
            .AddTo(*placed);
        // Only configurable views take a card source, and an empty one is not passed on. This
        // comes before Fill so that the source is there when the view gets its data.
        if (auto* configurable = dynamic_cast<ui::promotions::PromotionConfigurableView*>(view);
            configurable != nullptr && cardModels_) {
            configurable->SetCardModelSource(cardModels_);
        }
        view->SetPromotionID(offer.PromotionId);
        view->Fill(offer.Data);
        placed->GetTransform().localScale = offer.View.Settings.Scale;
        // The size is read before the new entry is added, so it is the number of views already
        // placed. With two in the list the third goes to index 2, and the strip and any old views
        // awaiting destruction move behind it.
        placed->SetSiblingIndex(promotions_.size());
        promotions_.emplace_back(offer.PromotionId, view);
    }
}

void MegaPromotionPopupProvider::SetBonusRewards(const MegaPromotionViewData& data) {
    MegaPromotionBonusRewardsProvider* strip = bonusRewards_.Get();
    if (strip == nullptr) {
        return;
    }
    strip->Fill(data);
    // Indexes start at zero, so the live count is the first place after the offers: with three
    // offers the strip goes to index 3. Calling this before SetPromotions would use the count of
    // the old views.
    strip->Owner().SetSiblingIndex(LiveOfferCount());
}

// Has to follow any change to the offer list. Only the top padding is changed; the other sides are
// written back as read.
void MegaPromotionPopupProvider::UpdateTopOffset() {
    platform::ui::VerticalLayoutGroup* layout = layoutGroup_.Get();
    if (layout == nullptr) {
        return;
    }
    platform::ui::RectOffset padding = layout->Padding();
    // When the last offer goes, the top padding rises from 22 to 470, which moves the strip down
    // into the room left.
    padding.top = LiveOfferCount() == 0 ? OnlyRewardsTopOffset : BaseTopOffset;
    layout->SetPadding(padding);
}

void MegaPromotionPopupProvider::UpdateTimer(std::int64_t timestamp) {
    for (auto& [id, view] : promotions_) {
        if (PromotionView* alive = view.Get(); alive != nullptr) {
            alive->UpdateTimer(timestamp);
        }
    }
    if (MegaPromotionBonusRewardsProvider* strip = bonusRewards_.Get(); strip != nullptr) {
        // The strip takes no timestamp, unlike the offer views.
        strip->UpdateTimer();
    }
}

// An unknown id removes nothing, and the padding is then just worked out again. The strip is not
// refilled.
void MegaPromotionPopupProvider::DestroyPromotion(const std::string& promotionId) {
    for (auto entry = promotions_.begin(); entry != promotions_.end(); ++entry) {
        if (entry->first != promotionId) {
            continue;
        }
        if (PromotionView* alive = entry->second.Get(); alive != nullptr) {
            RemoveOfferView(*alive);
        }
        // Erasing invalidates the iterator, so the loop must end here. It also means that one call
        // removes one entry at most.
        promotions_.erase(entry);
        break;
    }
    UpdateTopOffset();
}

// The map is sorted by id, so it does not give the order on screen. The pointers are not owned by
// the caller and hold only while the views live.
std::map<std::string, PromotionView*> MegaPromotionPopupProvider::Promotions() const {
    std::map<std::string, PromotionView*> alive;
    for (const auto& [id, view] : promotions_) {
        if (PromotionView* live = view.Get(); live != nullptr) {
            alive.emplace(id, live);
        }
    }
    return alive;
}

}  // namespace tobrins::ui::popup::promotions
