/*
 * Shows an item's picture with a caption that is either an amount or a duration. Build creates the
 * two children, and SetValue reaches them through the accessors, which bind on first use. Either
 * part may be absent, and the other is still filled.
 */
#include "ui/window/shop/ShopItemPortraitView.h"

#include "common/UILocale.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::shop {

ShopItemPortraitView& ShopItemPortraitView::Build(platform::engine::GameObject& parent, const char* name) {
    namespace parts = common::parts;
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 20.0f}, {220.0f, 200.0f});
    parts::Child(root, "Icon", {0.0f, 20.0f}, {160.0f, 160.0f})
        .AddComponent<platform::ui::Image>()
        .SetRaycastTarget(false);
    platform::engine::GameObject& amount = parts::Child(root, "Amount", {0.0f, -80.0f}, {220.0f, 48.0f});
    amount.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    amount.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    return root.AddComponent<ShopItemPortraitView>();
}

std::unique_ptr<platform::engine::Behaviour> ShopItemPortraitView::Clone() const {
    // Nothing is carried over: the copy binds to its own "Icon" and "Amount" when first used.
    return std::make_unique<ShopItemPortraitView>();
}

void ShopItemPortraitView::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    amount_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Amount");
    icon_ = common::parts::ComponentAt<platform::ui::Image>(Owner(), "Icon");
}

tobrins::common::UILocale* ShopItemPortraitView::AmountLabel() const {
    Bind();
    return amount_.Get();
}

platform::ui::Image* ShopItemPortraitView::Icon() const {
    Bind();
    return icon_.Get();
}

void ShopItemPortraitView::SetValue(const ViewData& value) {
    if (tobrins::common::UILocale* amount = AmountLabel()) {
        // ShowTime picks the source of the caption: when it is set, Amount is ignored, otherwise
        // Time is.
        if (value.ShowTime) {
            amount->SetAliquotTimeWithWords(value.Time, 1);
        } else {
            amount->SetParams({value.Amount});
        }
    }
    // A view reused for another item keeps the previous sprite if the new value has no icon name,
    // so pass a name whenever the picture must change.
    if (platform::ui::Image* icon = Icon(); icon != nullptr && !value.Icon.empty()) {
        common::ImageExtensions::SetSpriteByName(*icon, value.Icon);
    }
}

}  // namespace tobrins::ui::window::shop
