/*
 * Wraps the shared named cell of ShopItemParts as an elixir pack: Build makes the cell, Bind
 * resolves its parts once on first use, and SetValue and the click stream work through them.
 */
#include "ui/window/shop/ShopElixirItemViewProvider.h"

#include "common/UILocale.h"
#include "platform/ui/Button.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/shop/ShopItemParts.h"

namespace tobrins::ui::window::shop {

ShopElixirItemViewProvider& ShopElixirItemViewProvider::Build(platform::engine::GameObject& parent,
                                                              const char* name) {
    // The cell is complete before the provider is added, so a Bind at any later moment can find
    // the parts.
    platform::engine::GameObject& root = ShopItemParts::NamedCell(parent, name);
    return root.AddComponent<ShopElixirItemViewProvider>();
}

// The copy starts unbound and looks up the parts under its own owner.
std::unique_ptr<platform::engine::Behaviour> ShopElixirItemViewProvider::Clone() const {
    return std::make_unique<ShopElixirItemViewProvider>();
}

void ShopElixirItemViewProvider::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    namespace parts = common::parts;
    parts_.Bind(Owner());
}

platform::ui::Button* ShopElixirItemViewProvider::Button() const {
    Bind();
    return parts_.button.Get();
}

platform::reactive::Observable<platform::reactive::Unit> ShopElixirItemViewProvider::ClickStream() const {
    return ShopItemParts::Clicks(Button());
}

// Filling is left to the shared helper and no copy of the value is kept, so a caller that needs it
// later must hold it.
void ShopElixirItemViewProvider::SetValue(const ViewData& value) {
    Bind();
    ShopItemParts::Fill(parts_.title.Get(), parts_.portrait.Get(), parts_.price.Get(), value);
}

}  // namespace tobrins::ui::window::shop
