/*
 * Shows a price as formatted text with an optional resource picture. Build makes the label and a
 * hidden icon, and SetValue derives both the text format and the picture from the resource kind.
 * The accessors bind on first use, so SetValue needs no earlier call.
 */
#include "ui/window/shop/ShopResourceView.h"

#include "balance/UniversalRewardTypeExtensions.h"
#include "common/UILocale.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::shop {

ShopResourceView& ShopResourceView::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {260.0f, 64.0f});
    platform::engine::GameObject& label = common::parts::Child(root, "Label", {0.0f, 0.0f}, {260.0f, 64.0f});
    label.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    label.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    platform::engine::GameObject& icon = common::parts::Child(root, "Icon", {-100.0f, 0.0f}, {52.0f, 52.0f});
    icon.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    // Hidden until SetValue gets a resource that has a picture.
    icon.SetActive(false);
    return root.AddComponent<ShopResourceView>();
}

std::unique_ptr<platform::engine::Behaviour> ShopResourceView::Clone() const {
    return std::make_unique<ShopResourceView>();
}

// The label is looked up at the first use: a price is often filled while its popup or window is
// still hidden, before the view wakes.
void ShopResourceView::Bind() const {
    if (bound_) {
        return;
    }
    // Marks the lookup as done even if the optional icon is absent, so later prices don't search
    // for it again.
    bound_ = true;
    label_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Label");
    icon_ = common::parts::ComponentAt<platform::ui::Image>(Owner(), "Icon");
}

platform::ui::Image* ShopResourceView::Icon() const {
    Bind();
    return icon_.Get();
}

std::optional<std::string> ShopResourceView::IconOf(config::UniversalRewardType resource) {
    // None is handled here so that ToIconName is asked only about real resource kinds.
    if (resource == config::UniversalRewardType::None) {
        return std::nullopt;
    }
    return balance::UniversalRewardTypeExtensions::ToIconName(resource);
}

tobrins::common::UILocale* ShopResourceView::Label() const {
    Bind();
    return label_.Get();
}

void ShopResourceView::SetValue(const ViewData& value) {
    tobrins::common::UILocale* label = Label();
    // The label is required: without it the method leaves the icon unchanged too.
    if (label == nullptr) {
        return;
    }
    label->SetColor(value.Color);
    // The token selects the format that the amount is put into, so it is set anew for each price;
    // the view may have shown another resource before.
    label->SetNewToken(balance::UniversalRewardTypeExtensions::ToFormatToken(value.Resource));
    label->SetParams({value.Text});
    if (platform::ui::Image* icon = Icon()) {
        const std::optional<std::string> sprite = IconOf(value.Resource);
        // Written for both outcomes: a view that goes from a resource price to one with kind None
        // must hide the earlier picture.
        icon->Owner().SetActive(sprite.has_value());
        if (sprite.has_value()) {
            common::ImageExtensions::SetSpriteByName(*icon, *sprite);
        }
    }
}

}  // namespace tobrins::ui::window::shop
