/*
 * Builds the frame shared by the buy popups and turns a stream of affordability into a coloured
 * price and an answer to clicks. SetValue stores the cost and subscribes to the stream; each value
 * reaches OnCanBuy, which rewires the buy button and redraws the price, and a click ends in
 * OnBuyClick, which raises one of two streams. The path-based helpers let deriving popups fill
 * their own parts and pass over a part that is not found.
 */
#include "ui/popup/shop/BuyItemPopupProvider.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/CompositeButton.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::shop {

namespace buy_item_popup_detail {

constexpr platform::ui::Color kCantBuyColour{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace buy_item_popup_detail

void BuyItemPopupProvider::Build(platform::engine::GameObject& root) {
    BuildParts(root, 0.5f);
    root.AddComponent<BuyItemPopupProvider>();
}

// Adds no provider component: each Build adds its own class once the parts exist, so a deriving
// popup can reuse this without also getting a BuyItemPopupProvider component.
platform::engine::GameObject& BuyItemPopupProvider::BuildParts(platform::engine::GameObject& root,
                                                               float heightShare) {
    platform::engine::GameObject& content = BuildFrame(root, heightShare);
    commonpopups::parts::Text(content, "Header", 220.0f, 70.0f, "BuyItemPopup_Header");
    window::shop::ShopResourceView& price = window::shop::ShopResourceView::Build(content, "Price");
    platform::ui::RectTransform::Of(price.Owner()).SetAnchoredPosition({0.0f, 40.0f});
    platform::ui::Button& button =
        commonpopups::parts::LabelledButton(content, "BuyButton", 0.0f, -170.0f, "BuyItemPopup_Buy");
    // Starts with the one button; a deriving popup appends its own, and OnCanBuy listens to the
    // composite rather than to a single button.
    button.Owner().AddComponent<common::CompositeButton>().Buttons = {&button};
    return content;
}

void BuyItemPopupProvider::PlaceParts(platform::engine::GameObject& content, float header, float price,
                                      float buyButton) {
    for (const auto& [path, y] :
         {std::pair{"Header", header}, std::pair{"Price", price}, std::pair{"BuyButton", buyButton}}) {
        if (platform::engine::GameObject* part = content.FindChild(path)) {
            platform::ui::RectTransform::Of(*part).SetAnchoredPosition({0.0f, y});
        }
    }
    SizeButton(content, "BuyButton");
}

void BuyItemPopupProvider::SizeButton(platform::engine::GameObject& content, std::string_view path) {
    if (platform::engine::GameObject* button = content.FindChild(path)) {
        // Room for the longer labels of the taller buy popups ("Free for an ad").
        platform::ui::RectTransform::Of(*button).SetSizeDelta({360.0f, 96.0f});
    }
}

void BuyItemPopupProvider::BuildPortrait(platform::engine::GameObject& parent, const char* name, float y) {
    platform::engine::GameObject& portrait = common::parts::Child(parent, name, {0.0f, y}, {220.0f, 220.0f});
    commonpopups::parts::Picture(portrait, "Icon", 0.0f, 20.0f, 170.0f, 170.0f);
    // SetPortrait passes an amount as a parameter and leaves the token alone, so the token given
    // here has to be one that displays its parameter.
    commonpopups::parts::Text(portrait, "Amount", -95.0f, 50.0f, "SimpleText");
}

void BuyItemPopupProvider::SetPortrait(std::string_view path, const Portrait& portrait) {
    platform::engine::GameObject* root = Owner().FindChild(path);
    if (root == nullptr) {
        return;
    }
    if (auto icon = common::parts::ComponentAt<platform::ui::Image>(*root, "Icon"); icon.Get() != nullptr) {
        common::ImageExtensions::SetSpriteByName(*icon.Get(), portrait.Icon);
    }
    if (auto amount = common::parts::ComponentAt<tobrins::common::UILocale>(*root, "Amount");
        amount.Get() != nullptr) {
        // ShowTime picks the field: when true, Time is used and Amount is ignored.
        if (portrait.ShowTime) {
            amount.Get()->SetAliquotTimeWithWords(portrait.Time, 1);
        } else {
            amount.Get()->SetParams({portrait.Amount});
        }
    }
}

void BuyItemPopupProvider::SetText(std::string_view path, std::string token,
                                   std::optional<std::string> parameter) {
    auto text = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), path);
    if (text.Get() == nullptr) {
        return;
    }
    // An empty string still counts as a parameter; only nullopt takes the other branch. The token
    // is stored before SetParams, so the parameter goes with the new text.
    if (parameter.has_value()) {
        text.Get()->Token = std::move(token);
        text.Get()->SetParams({std::move(*parameter)});
    } else {
        text.Get()->SetNewToken(std::move(token));
    }
}

void BuyItemPopupProvider::SetActive(std::string_view path, bool active) {
    if (platform::engine::GameObject* child = Owner().FindChild(path)) {
        child->SetActive(active);
    }
}

// The parts are looked up at the first use as well as on waking: a deriving popup may be given its
// value before it wakes.
void BuyItemPopupProvider::Bind() {
    if (bound_) {
        return;
    }
    // The lookup happens once, so the parts must be in place before the first SetValue or waking;
    // a part added later is not picked up.
    bound_ = true;
    header_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Content/Header");
    price_ = common::parts::ComponentAt<window::shop::ShopResourceView>(Owner(), "Content/Price");
    buyButton_ = common::parts::ComponentAt<common::CompositeButton>(Owner(), "Content/BuyButton");
}

void BuyItemPopupProvider::PopupAwake() {
    Bind();
}

void BuyItemPopupProvider::OnDestroy() {
    // The affordability stream goes first, since each of its values would set up a new click
    // subscription. Both callbacks capture this and must not outlive the popup.
    canBuySubscription_.Dispose();
    clickSubscription_.Dispose();
    BasePopupProvider::OnDestroy();
}

void BuyItemPopupProvider::SetValue(ViewData value) {
    Bind();
    // Stored before subscribing, because a stream may emit during Subscribe and OnCanBuy draws the
    // price from cost_.
    cost_ = std::move(value.Cost);
    // Until the new stream says otherwise a click of the old price must not buy.
    clickSubscription_.Set({});
    if (auto* header = header_.Get()) {
        header->SetNewToken(std::move(value.ResourceNameToken));
    }
    // Subscribe runs before Set, so a value emitted at once is handled before the old subscription
    // is replaced.
    canBuySubscription_.Set(value.CanBuy.Subscribe([this](const CanBuyData& data) { OnCanBuy(data); }));
}

void BuyItemPopupProvider::OnCanBuy(const CanBuyData& data) {
    if (auto* button = buyButton_.Get()) {
        // The click handler holds a copy of this value, and Set drops the handler of the value
        // before, so a click is answered once and by the latest data.
        clickSubscription_.Set(button->ClickStream().Subscribe([this, data] { OnBuyClick(data); }));
    }
    // Only the colour changes between values; the rest of the cost stays as SetValue stored it.
    cost_.Color = data.CanBuy ? platform::ui::Color::White() : buy_item_popup_detail::kCantBuyColour;
    if (auto* price = price_.Get()) {
        price->SetValue(cost_);
    }
}

void BuyItemPopupProvider::OnBuyClick(const CanBuyData& data) {
    if (data.CanBuy) {
        buy_.OnNext();
    } else {
        // With a target of 500 and 320 in hand this reports 180. The choice rests on the CanBuy
        // flag, not on comparing the two amounts.
        cantBuy_.OnNext(data.TargetValue - data.CurrentValue);
    }
}

}  // namespace tobrins::ui::popup::shop
