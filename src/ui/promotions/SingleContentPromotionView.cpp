/*
 * Shows one offer and turns its clicks into a raised buy event. A fill stores the offer in data_,
 * rewires the price buttons if the price type calls for it, then writes the prices. The click
 * handlers read data_ when clicked, so they raise the offer stored last. The plain buy button is
 * wired separately, on waking or when parts arrive after that.
 */
#include "ui/promotions/SingleContentPromotionView.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/promotions/PromotionViewPriceButtonsGroup.h"

namespace tobrins::ui::promotions {

using tobrins::promotions::PriceType;
using tobrins::promotions::PromotionViewData;

// The wiring flags are left at their defaults, so a clone subscribes its own buttons instead of
// taking the template's handlers as its own.
SingleContentPromotionView::SingleContentPromotionView(const SingleContentPromotionView& other)
    : PromotionView(other),
      titleLocale_(other.titleLocale_),
      buyButton_(other.buyButton_),
      buttonsGroup_(other.buttonsGroup_),
      data_(other.data_) {}

std::unique_ptr<platform::engine::Behaviour> SingleContentPromotionView::Clone() const {
    return std::unique_ptr<SingleContentPromotionView>(new SingleContentPromotionView(*this));
}

void SingleContentPromotionView::OnCloned(const platform::engine::CloneMap& map) {
    titleLocale_.Remap(map);
    buyButton_.Remap(map);
    buttonsGroup_.Remap(map);
}

void SingleContentPromotionView::SetPromotionParts(const Parts& parts) {
    titleLocale_.Reset(parts.TitleLocale);
    buyButton_.Reset(parts.BuyButton);
    buttonsGroup_.Reset(parts.ButtonsGroup);
    if (IsAwake()) {
        SubscribeBuyButton();
    }
}

void SingleContentPromotionView::Awake() {
    SubscribeBuyButton();
}

void SingleContentPromotionView::SubscribeBuyButton() {
    platform::ui::Button* button = buyButton_.Get();
    if (buyButtonSubscribed_ || button == nullptr) {
        return;
    }
    buyButtonSubscribed_ = true;
    button->OnClick()
        .Subscribe([this](const platform::reactive::Unit&) { RaiseBuyClick(data_); })
        .AddTo(Owner());
}

void SingleContentPromotionView::Fill(const PromotionViewData& data) {
    SetData(data);
    if (tobrins::common::UILocale* title = titleLocale_.Get(); title != nullptr && !data.TitleKey.empty()) {
        title->SetNewToken(data.TitleKey);
    }
}

void SingleContentPromotionView::SetData(const PromotionViewData& data) {
    // Stored before Subscribe, which takes the price type from data_ and not from the argument.
    data_ = data;
    SetPromotionID(data.PromotionId);
    // A view filled again with another price type is wired afresh, so each button still raises
    // the price it shows.
    if (!isSubscribed_ || subscribedPriceType_ != data.PriceType) {
        // The first fill gets here even for a Real offer, which equals the initial
        // subscribedPriceType_, because isSubscribed_ is still false. Real followed by Real skips
        // it; Real followed by Both wires again.
        Subscribe();
    }
    PromotionViewPriceButtonsGroup* group = buttonsGroup_.Get();
    if (group == nullptr) {
        return;
    }
    // Hiding comes first because a one-price offer sets up only the main button below; the gem
    // button of an earlier two-price offer would otherwise be left as it was.
    group->HideAllButtons();
    if (data.PriceType == PriceType::Both) {
        group->PriceButton().Initilize(data.RealPrice);
        if (group->HasGemButton()) {
            group->GemPriceButton().Initilize(data.PriceInGemsText());
        }
    } else {
        group->PriceButton().Initilize(data.PriceText());
    }
    group->UpdateTextOr();
}

void SingleContentPromotionView::Subscribe() {
    isSubscribed_ = true;
    subscribedPriceType_ = data_.PriceType;
    PromotionViewPriceButtonsGroup* group = buttonsGroup_.Get();
    if (group == nullptr) {
        return;
    }
    group->Dispose();
    if (data_.PriceType == PriceType::Both) {
        // Each handler raises a copy narrowed to one price, so a listener never receives Both from
        // these two buttons.
        group->PriceButton().OnClick(
            [this] { RaiseBuyClick(data_.GetCopyWithConcretePriceType(PriceType::Real)); });
        group->GemPriceButton().OnClick(
            [this] { RaiseBuyClick(data_.GetCopyWithConcretePriceType(PriceType::Gems)); });
    } else {
        group->PriceButton().OnClick([this] { RaiseBuyClick(data_); });
    }
}

}  // namespace tobrins::ui::promotions
