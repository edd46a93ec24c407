/*
 * Builds and fills one slot of the jettons shop. Build lays out the named parts once, and the
 * other methods find them again by path, so a renamed part has to be changed in both places.
 * SetValue is the entry point: it binds the buy button on its first call, stores the value and
 * pushes it into the parts. A click then reads the stored value and goes out through slotClicked_.
 */
#include "ui/popup/jettonsshop/JettonsShopElement.h"
#include "ui/popup/jettonsshop/JettonsShopText.h"

#include <map>

#include "common/DictionaryExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/panels/BasicRewardView.h"
#include "ui/window/shop/ShopResourceView.h"

namespace tobrins::ui::popup::jettonsshop {

JettonsShopElement& JettonsShopElement::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {300.0f, 380.0f});
    platform::engine::GameObject& background = root.CreateChild("Background");
    platform::ui::RectTransform::Of(background).StretchToParent();
    // The background covers the whole slot, so it is kept out of raycasts and does not take
    // pointer input.
    background.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    panels::BasicRewardView::Build(root, "Reward");
    platform::ui::RectTransform::Of(*root.FindChild("Reward")).SetAnchoredPosition({0.0f, 50.0f});
    platform::engine::GameObject& limit =
        common::parts::Child(root, "Limit", {0.0f, 160.0f}, {200.0f, 44.0f});
    JettonsShopText(common::parts::Child(limit, "Text", {0.0f, 0.0f}, {200.0f, 44.0f}))
        .SetNewToken(LimitToken);
    limit.SetActive(false);
    platform::engine::GameObject& buy =
        common::parts::Child(root, "BuyButton", {0.0f, -130.0f}, {260.0f, 90.0f});
    auto& buyImage = buy.AddComponent<platform::ui::Image>();
    common::ImageExtensions::SetSpriteByName(buyImage, "ui.button.green");
    buy.AddComponent<platform::ui::Button>().SetTargetGraphic(&buyImage);
    window::shop::ShopResourceView::Build(buy, "Price");
    return root.AddComponent<JettonsShopElement>();
}

// The copy is a fresh component: no value, not bound, and with its own click subject. It
// subscribes to its own button on its first SetValue.
std::unique_ptr<platform::engine::Behaviour> JettonsShopElement::Clone() const {
    return std::make_unique<JettonsShopElement>();
}

std::string JettonsShopElement::SlotSprite(config::ShopColor color) {
    static const std::map<config::ShopColor, std::string> sprites{
        {config::ShopColor::Green, "jettons_shop.slot.green"},
        {config::ShopColor::Turquoise, "jettons_shop.slot.turquoise"},
        {config::ShopColor::Magenta, "jettons_shop.slot.magenta"},
        {config::ShopColor::Blue, "jettons_shop.slot.blue"}};
    return tobrins::common::DictionaryExtensions::GetValueOrDefaultWithLog(&sprites, color);
}

void JettonsShopElement::Bind() {
    // SetValue runs Bind each time; without this flag a slot filled twice would report a single
    // click twice.
    if (bound_) {
        return;
    }
    bound_ = true;
    if (auto* button = common::parts::ComponentAt<platform::ui::Button>(Owner(), "BuyButton").Get()) {
        platform::engine::GameObject* owner = &button->Owner();
        button->OnClick()
            .Subscribe([this, owner](const platform::reactive::Unit&) {
                // The slot id and the position are read at the click, not at binding, so a
                // refilled or moved slot reports its current ones.
                slotClicked_.OnNext(JettonsShopClickEvent{value_.SlotId, owner->GetTransform().Position()});
            })
            .AddTo(Disposables());
    }
}

void JettonsShopElement::SetValue(const ViewData& value) {
    Bind();
    value_ = value;
    if (auto* price =
            common::parts::ComponentAt<window::shop::ShopResourceView>(Owner(), "BuyButton/Price").Get()) {
        price->SetValue(value.Price);
    }
    if (auto* reward = common::parts::ComponentAt<panels::BasicRewardView>(Owner(), "Reward").Get()) {
        reward->SetValue(value.Reward);
    }
    // A limit of 0 or less hides the label; its text still receives the number while hidden.
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "Limit"), value.Limit > 0);
    if (auto* limit = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Limit/Text").Get()) {
        limit->SetParams({value.Limit});
    }
    if (auto* background = common::parts::ComponentAt<platform::ui::Image>(Owner(), "Background").Get()) {
        const std::string sprite = SlotSprite(value.Color);
        if (sprite.empty()) {
            // Clears the picture, so a reused slot does not keep the colour of its previous value.
            background->SetSprite(std::nullopt);
        } else {
            common::ImageExtensions::SetSpriteByName(*background, sprite);
        }
    }
}

platform::reactive::Observable<std::string> JettonsShopElement::InfoButtonClicked() const {
    auto* reward = common::parts::ComponentAt<panels::BasicRewardView>(Owner(), "Reward").Get();
    // Without a reward cell the caller gets a default observable and need not check for null.
    return reward != nullptr ? reward->InfoButtonClicked() : platform::reactive::Observable<std::string>{};
}

}  // namespace tobrins::ui::popup::jettonsshop
