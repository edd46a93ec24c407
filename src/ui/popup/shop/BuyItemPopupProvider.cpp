#include "ui/popup/shop/BuyItemPopupProvider.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/CompositeButton.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::shop {

namespace buy_item_popup_detail {

constexpr platform::ui::Color kCantBuyColour{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace buy_item_popup_detail

void BuyItemPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.5f);
    commonpopups::parts::Text(content, "Header", 220.0f, 70.0f, "BuyItemPopup_Header");
    window::shop::ShopResourceView& price = window::shop::ShopResourceView::Build(content, "Price");
    platform::ui::RectTransform::Of(price.Owner()).SetAnchoredPosition({0.0f, 40.0f});
    platform::ui::Button& button =
        commonpopups::parts::LabelledButton(content, "BuyButton", 0.0f, -170.0f, "BuyItemPopup_Buy");
    button.Owner().AddComponent<common::CompositeButton>().Buttons = {&button};
    root.AddComponent<BuyItemPopupProvider>();
}

// The parts are looked up at the first use as well as on waking: a deriving popup may be given its
// value before it wakes.
void BuyItemPopupProvider::Bind() {
    if (bound_) {
        return;
    }
    bound_ = true;
    header_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Content/Header");
    price_ = common::parts::ComponentAt<window::shop::ShopResourceView>(Owner(), "Content/Price");
    buyButton_ = common::parts::ComponentAt<common::CompositeButton>(Owner(), "Content/BuyButton");
}

void BuyItemPopupProvider::PopupAwake() {
    Bind();
}

void BuyItemPopupProvider::OnDestroy() {
    canBuySubscription_.Dispose();
    clickSubscription_.Dispose();
    BasePopupProvider::OnDestroy();
}

void BuyItemPopupProvider::SetValue(ViewData value) {
    Bind();
    cost_ = std::move(value.Cost);
    // Until the new stream says otherwise a click of the old price must not buy.
    clickSubscription_.Set({});
    if (auto* header = header_.Get()) {
        header->SetNewToken(std::move(value.ResourceNameToken));
    }
    canBuySubscription_.Set(value.CanBuy.Subscribe([this](const CanBuyData& data) { OnCanBuy(data); }));
}

void BuyItemPopupProvider::OnCanBuy(const CanBuyData& data) {
    if (auto* button = buyButton_.Get()) {
        clickSubscription_.Set(button->ClickStream().Subscribe([this, data] { OnBuyClick(data); }));
    }
    cost_.Color = data.CanBuy ? platform::ui::Color::White() : buy_item_popup_detail::kCantBuyColour;
    if (auto* price = price_.Get()) {
        price->SetValue(cost_);
    }
}

void BuyItemPopupProvider::OnBuyClick(const CanBuyData& data) {
    if (data.CanBuy) {
        buy_.OnNext();
    } else {
        cantBuy_.OnNext(data.TargetValue - data.CurrentValue);
    }
}

}  // namespace tobrins::ui::popup::shop
