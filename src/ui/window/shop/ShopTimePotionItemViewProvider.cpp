/*
 * Builds and drives a shop cell whose parts are found by path on first use and cached from then
 * on. The accessors and setters reach the parts through Bind, so callers need no set-up call.
 * SetValue fills title, portrait and price once, while SetAvailableAmountLabel subscribes to a
 * counter that swaps price and use button as its value changes. That subscription lives in
 * available_, which is cleared before a new counter and disposed with the view.
 */
#include "ui/window/shop/ShopTimePotionItemViewProvider.h"

#include "common/UILocale.h"
#include "platform/ui/Button.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/shop/ShopItemParts.h"

namespace tobrins::ui::window::shop {

ShopTimePotionItemViewProvider& ShopTimePotionItemViewProvider::Build(platform::engine::GameObject& parent,
                                                                      const char* name) {
    platform::engine::GameObject& root = ShopItemParts::NamedCell(parent, name);
    platform::engine::GameObject& button = *root.FindChild("Button");
    platform::engine::GameObject& use =
        common::parts::Child(button, "UseButton", {0.0f, 0.0f}, {260.0f, 84.0f});
    ShopItemParts::LocaleText(use, "Label", "ShopItem_UseFree", 0.0f, 64.0f);
    // Starts hidden, so a slot that never gets a counter keeps showing its price.
    use.SetActive(false);
    return root.AddComponent<ShopTimePotionItemViewProvider>();
}

std::unique_ptr<platform::engine::Behaviour> ShopTimePotionItemViewProvider::Clone() const {
    // The copy carries no cached references and no subscription; it binds to its own owner's parts
    // on first use.
    return std::make_unique<ShopTimePotionItemViewProvider>();
}

void ShopTimePotionItemViewProvider::Bind() const {
    if (bound_) {
        return;
    }
    // Set before the lookups and not reset: a part missing at the first call is not looked up
    // again, so the children must exist before an accessor runs.
    bound_ = true;
    namespace parts = common::parts;
    parts_.Bind(Owner());
    useButton_ = parts::ObjectAt(Owner(), "Button/UseButton");
    useButtonLabel_ = parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Button/UseButton/Label");
}

platform::ui::Button* ShopTimePotionItemViewProvider::Button() const {
    Bind();
    return parts_.button.Get();
}

ShopResourceView* ShopTimePotionItemViewProvider::Price() const {
    Bind();
    return parts_.price.Get();
}

platform::engine::GameObject* ShopTimePotionItemViewProvider::UseButton() const {
    Bind();
    const auto held = useButton_.lock();
    return held != nullptr && !held->IsDestroyed() ? held.get() : nullptr;
}

tobrins::common::UILocale* ShopTimePotionItemViewProvider::UseButtonLabel() const {
    Bind();
    return useButtonLabel_.Get();
}

platform::reactive::Observable<platform::reactive::Unit> ShopTimePotionItemViewProvider::ClickStream() const {
    return ShopItemParts::Clicks(Button());
}

void ShopTimePotionItemViewProvider::SetValue(const ViewData& value) {
    Bind();
    ShopItemParts::Fill(parts_.title.Get(), parts_.portrait.Get(), parts_.price.Get(), value);
}

void ShopTimePotionItemViewProvider::SetAvailableAmountLabel(
    platform::reactive::ReadOnlyReactiveProperty<std::int32_t> count) {
    Bind();
    // Drops the former counter; otherwise two of them would switch the same price and button.
    available_.Clear();
    count
        .Subscribe([this](const std::int32_t& left) {
            // With 0 left the price shows and the use button hides; with 3 left it is the reverse
            // and the label gets "3".
            if (ShopResourceView* price = parts_.price.Get()) {
                price->Owner().SetActive(left == 0);
            }
            common::parts::SetActive(useButton_, left != 0);
            if (auto* label = useButtonLabel_.Get()) {
                label->SetParams({std::to_string(left)});
            }
        })
        .AddTo(available_);
}

void ShopTimePotionItemViewProvider::OnDestroy() {
    // The counter's callback holds a plain this, so it must not outlive the view.
    available_.Dispose();
}

}  // namespace tobrins::ui::window::shop
