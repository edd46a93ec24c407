/*
 * Declares the view of an elixir pack, which keeps only its part references and takes the content
 * to show through SetValue.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/shop/ShopItemParts.h"
#include "ui/window/shop/ShopItemPortraitView.h"
#include "ui/window/shop/ShopResourceView.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::window::shop {

// An elixir pack of the shop: name, picture with amount, price. Parts: "Title", "Portrait",
// "Price", "Button".
class ShopElixirItemViewProvider : public platform::engine::Behaviour {
public:
    struct ViewData {
        std::string Name;
        ShopItemPortraitView::ViewData Portrait;
        ShopResourceView::ViewData Cost;

        // Compares name, portrait and cost member by member, so both nested ViewData types need an
        // equality operator of their own.
        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    static ShopElixirItemViewProvider& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value);

    // Made from the button on each call; the view itself holds no subscription.
    platform::reactive::Observable<platform::reactive::Unit> ClickStream() const;
    platform::ui::Button* Button() const;

private:
    void Bind() const;

    // Set by the first Bind and not reset, so the parts are searched for once per instance.
    mutable bool bound_ = false;
    // Mutable because the const Button() may be the first call and then has to bind.
    mutable ShopItemParts::Named parts_;
};

}  // namespace tobrins::ui::window::shop
