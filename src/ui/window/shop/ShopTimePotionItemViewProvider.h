#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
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

// A time potion slot of the shop: its name, picture with the time it skips and price; with free
// charges of the slot the price gives way to a use button with the count.
//
// Parts: "Title", "Portrait", "Price", "Button" and "UseButton" (with its locale "Label").
class ShopTimePotionItemViewProvider : public platform::engine::Behaviour {
public:
    struct ViewData {
        std::string Name;
        ShopItemPortraitView::ViewData Portrait;
        ShopResourceView::ViewData Cost;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    static ShopTimePotionItemViewProvider& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value);
    // Follows the slot's free charges until the view is destroyed.
    void SetAvailableAmountLabel(platform::reactive::ReadOnlyReactiveProperty<std::int32_t> count);

    platform::reactive::Observable<platform::reactive::Unit> ClickStream() const;
    platform::ui::Button* Button() const;
    ShopResourceView* Price() const;
    platform::engine::GameObject* UseButton() const;
    tobrins::common::UILocale* UseButtonLabel() const;

protected:
    void OnDestroy() override;

private:
    void Bind() const;

    platform::reactive::CompositeDisposable available_;
    mutable bool bound_ = false;
    mutable ShopItemParts::Named parts_;
    mutable std::weak_ptr<platform::engine::GameObject> useButton_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> useButtonLabel_;
};

}  // namespace tobrins::ui::window::shop
