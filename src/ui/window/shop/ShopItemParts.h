#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Vector2.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::window::shop {

class ShopItemPortraitView;
class ShopResourceView;

// The default parts the shop's item templates share: the cell's frame with its button, its title
// and its price.
class ShopItemParts {
public:
    static constexpr float CellWidth = 300.0f;
    static constexpr float CellHeight = 400.0f;

    // The parts of an item with a name, a picture and a price.
    struct Named {
        platform::ui::ComponentRef<tobrins::common::UILocale> title;
        platform::ui::ComponentRef<ShopItemPortraitView> portrait;
        platform::ui::ComponentRef<ShopResourceView> price;
        platform::ui::ComponentRef<platform::ui::Button> button;

        void Bind(platform::engine::GameObject& owner);
    };

    // A cell with its "Title", "Portrait" and "Button/Price".
    static platform::engine::GameObject& NamedCell(platform::engine::GameObject& parent, const char* name);

    // The cell's frame with its "Button" at the bottom, which holds the price.
    static platform::engine::GameObject& Cell(platform::engine::GameObject& parent, const char* name);
    // A centred locale text the width of a cell, its middle at y.
    static tobrins::common::UILocale& LocaleText(platform::engine::GameObject& parent, const char* name,
                                                 const char* token, float y, float height);
    static tobrins::common::UILocale& LocaleText(platform::engine::GameObject& parent, const char* name,
                                                 const char* token, platform::ui::Vector2 position,
                                                 platform::ui::Vector2 size);

    // The button's clicks; none without a button.
    static platform::reactive::Observable<platform::reactive::Unit> Clicks(platform::ui::Button* button);

    // Fills the name, picture and price an item shows; each only where the template has it.
    template <typename Portrait, typename Price, typename Value>
    static void Fill(tobrins::common::UILocale* title, Portrait* portrait, Price* price, const Value& value) {
        SetToken(title, value.Name);
        if (portrait != nullptr) {
            portrait->SetValue(value.Portrait);
        }
        if (price != nullptr) {
            price->SetValue(value.Cost);
        }
    }

private:
    static void SetToken(tobrins::common::UILocale* label, const std::string& token);
};

}  // namespace tobrins::ui::window::shop
