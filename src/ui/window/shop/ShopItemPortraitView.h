#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::window::shop {

// A slot's picture with its amount under it, or a duration in words instead of the amount. Its
// parts are the "Icon" image and the "Amount" locale text.
class ShopItemPortraitView : public platform::engine::Behaviour {
public:
    struct ViewData {
        std::string Amount;
        // A sprite name of the loaded pack; empty leaves the picture as it is.
        std::string Icon;
        bool ShowTime = false;
        std::int64_t Time = 0;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    static ShopItemPortraitView& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value);
    tobrins::common::UILocale* AmountLabel() const;
    platform::ui::Image* Icon() const;

private:
    void Bind() const;

    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> amount_;
    mutable platform::ui::ComponentRef<platform::ui::Image> icon_;
};

}  // namespace tobrins::ui::window::shop
