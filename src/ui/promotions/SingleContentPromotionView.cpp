#include "ui/promotions/SingleContentPromotionView.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace tobrins::ui::promotions {

SingleContentPromotionView::SingleContentPromotionView(const SingleContentPromotionView& other)
    : platform::engine::Behaviour(other),
      titleLocale_(other.titleLocale_),
      buyButton_(other.buyButton_),
      data_(other.data_) {}

std::unique_ptr<platform::engine::Behaviour> SingleContentPromotionView::Clone() const {
    return std::unique_ptr<SingleContentPromotionView>(new SingleContentPromotionView(*this));
}

void SingleContentPromotionView::OnCloned(const platform::engine::CloneMap& map) {
    titleLocale_.Remap(map);
    buyButton_.Remap(map);
}

void SingleContentPromotionView::SetPromotionParts(const Parts& parts) {
    titleLocale_.Reset(parts.TitleLocale);
    buyButton_.Reset(parts.BuyButton);
    if (IsAwake()) {
        SubscribeBuyButton();
    }
}

void SingleContentPromotionView::Awake() {
    SubscribeBuyButton();
}

void SingleContentPromotionView::SubscribeBuyButton() {
    platform::ui::Button* button = buyButton_.Get();
    if (subscribed_ || button == nullptr) {
        return;
    }
    subscribed_ = true;
    button->OnClick()
        .Subscribe([this](const platform::reactive::Unit&) { buyButtonClicked_.OnNext(data_); })
        .AddTo(Owner());
}

void SingleContentPromotionView::Fill(const tobrins::promotions::PromotionViewData& data) {
    data_ = data;
    if (tobrins::common::UILocale* title = titleLocale_.Get(); title != nullptr && !data.Title.empty()) {
        title->SetNewToken(data.Title);
    }
}

}  // namespace tobrins::ui::promotions
