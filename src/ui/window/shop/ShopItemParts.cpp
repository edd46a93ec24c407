/*
 * Assembles the objects that the shop's item cells have in common and finds them again for the
 * views. NamedCell builds on Cell and adds the title, portrait and price; Named::Bind resolves
 * those same paths on a finished cell, so the names in both must stay in step. The remaining
 * helpers accept a null button or label, which lets views work with templates that lack a part.
 */
#include "ui/window/shop/ShopItemParts.h"

#include "common/UILocale.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/shop/ShopItemPortraitView.h"
#include "ui/window/shop/ShopResourceView.h"

namespace tobrins::ui::window::shop {

platform::engine::GameObject& ShopItemParts::Cell(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root =
        common::parts::Child(parent, name, {0.0f, 0.0f}, {CellWidth, CellHeight});
    root.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    // The button's middle is 56 above the cell's bottom edge: -200 + 56 = -144. At 84 high it
    // spans -186 to -102, which leaves 14 below it.
    platform::engine::GameObject& button =
        common::parts::Child(root, "Button", {0.0f, -CellHeight * 0.5f + 56.0f}, {CellWidth - 40.0f, 84.0f});
    // Raycasts are not switched off here, unlike on the frame, because this image is the button's
    // target graphic.
    auto& image = button.AddComponent<platform::ui::Image>();
    button.AddComponent<platform::ui::Button>().SetTargetGraphic(&image);
    return root;
}

platform::engine::GameObject& ShopItemParts::NamedCell(platform::engine::GameObject& parent,
                                                       const char* name) {
    platform::engine::GameObject& root = Cell(parent, name);
    LocaleText(root, "Title", "SimpleText", 160.0f, 60.0f);
    ShopItemPortraitView::Build(root, "Portrait");
    // The price goes under the button, so its path from the cell is "Button/Price". Cell has just
    // made "Button", hence the dereference without a check.
    ShopResourceView::Build(*root.FindChild("Button"), "Price");
    return root;
}

void ShopItemParts::Named::Bind(platform::engine::GameObject& owner) {
    namespace parts = common::parts;
    title = parts::ComponentAt<tobrins::common::UILocale>(owner, "Title");
    portrait = parts::ComponentAt<ShopItemPortraitView>(owner, "Portrait");
    price = parts::ComponentAt<ShopResourceView>(owner, "Button/Price");
    button = parts::ComponentAt<platform::ui::Button>(owner, "Button");
}

tobrins::common::UILocale& ShopItemParts::LocaleText(platform::engine::GameObject& parent, const char* name,
                                                     const char* token, float y, float height) {
    // Leaves 10 free on each side of the cell: 300 - 20 = 280 wide, centred at x 0.
    return LocaleText(parent, name, token, {0.0f, y}, {CellWidth - 20.0f, height});
}

tobrins::common::UILocale& ShopItemParts::LocaleText(platform::engine::GameObject& parent, const char* name,
                                                     const char* token, platform::ui::Vector2 position,
                                                     platform::ui::Vector2 size) {
    platform::engine::GameObject& label = common::parts::Child(parent, name, position, size);
    auto& text = label.AddComponent<platform::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    auto& locale = label.AddComponent<tobrins::common::UILocale>();
    // Only the initial token; Fill replaces a title's token later through SetToken.
    locale.Token = token;
    return locale;
}

platform::reactive::Observable<platform::reactive::Unit> ShopItemParts::Clicks(platform::ui::Button* button) {
    // A default observable stands in for a missing button, so callers needn't test for one before
    // they subscribe.
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>();
}

void ShopItemParts::SetToken(tobrins::common::UILocale* label, const std::string& token) {
    if (label != nullptr) {
        label->SetNewToken(token);
    }
}

}  // namespace tobrins::ui::window::shop
