#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/UniversalRewardType.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/Color.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::window::shop {

// A price: the amount through the format of its resource kind (the gem format for gems, plain
// text without a kind), in the colour its owner gives it, after the resource's picture when it has
// one. Its parts are the "Label" text and the optional "Icon" image.
class ShopResourceView : public platform::engine::Behaviour {
public:
    struct ViewData {
        std::string Text;
        platform::ui::Color Color = platform::ui::Color::White();
        config::UniversalRewardType Resource = config::UniversalRewardType::None;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    // A price view as the child name of parent.
    static ShopResourceView& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value);
    tobrins::common::UILocale* Label() const;
    platform::ui::Image* Icon() const;

    // The picture beside a price in a resource; none for a price without one (a store price).
    static std::optional<std::string> IconOf(config::UniversalRewardType resource);

private:
    void Bind() const;

    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> label_;
    mutable platform::ui::ComponentRef<platform::ui::Image> icon_;
};

}  // namespace tobrins::ui::window::shop
