#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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

// A gem pack (or a crystal pack) of the shop: name, picture with amount, price, and the marks of a
// gem promotion (bonus, purchases left) or of the welcome bonus.
//
// Parts: "Title", "Portrait", "Price", "Button", and the optional "Deferred", "BonusAmount",
// "AvailableText", "Bonus" (with "Text") and "Welcome" (with "Amount").
class ShopGemItemViewProvider : public platform::engine::Behaviour {
public:
    struct AvailableData {
        bool IsUnlimited = false;
        std::int32_t Current = 0;
        std::int32_t Max = 0;

        friend bool operator==(const AvailableData&, const AvailableData&) = default;
    };

    struct ViewData {
        enum class PromotionType : std::int32_t { None = 0, ShopPromotion = 1, WelcomeBonus = 2 };

        std::string Name;
        ShopItemPortraitView::ViewData Portrait;
        ShopResourceView::ViewData Cost;
        bool IsDeferred = false;
        std::string BonusPercent;
        std::int32_t BonusAmount = 0;
        std::optional<AvailableData> Available;
        PromotionType Promotion = PromotionType::None;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    static ShopGemItemViewProvider& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value);
    const ViewData& Value() const { return value_; }

    // "∞" without a limit, else the purchases left over the limit ("3/5").
    static std::string AvailableText(const std::optional<AvailableData>& available);

    platform::ui::Button* Button() const;
    platform::reactive::Observable<platform::reactive::Unit> ClickStream() const;

private:
    void Bind() const;

    ViewData value_;
    mutable bool bound_ = false;
    mutable ShopItemParts::Named parts_;
    mutable std::weak_ptr<platform::engine::GameObject> deferred_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> bonusAmount_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> availableText_;
    mutable std::weak_ptr<platform::engine::GameObject> bonusRoot_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> bonusText_;
    mutable std::weak_ptr<platform::engine::GameObject> welcomeRoot_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> welcomeAmount_;
};

}  // namespace tobrins::ui::window::shop
