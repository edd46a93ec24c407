#pragma once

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

namespace tobrins::ui::popup::portal {

// One line of what passing the portal gives: an icon and its text. Parts: "Icon" (a picture) and
// "Text" (a localised text).
class PortalRewardView : public platform::engine::Behaviour {
public:
    struct ViewData {
        std::string SpriteName;
        std::string Token;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    static PortalRewardView& Build(platform::engine::GameObject& root);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<PortalRewardView>();
    }

    void SetValue(const ViewData& value);
    const ViewData& Value() const { return value_; }

    platform::ui::Image* Icon() const;
    tobrins::common::UILocale* Text() const;

private:
    void Bind() const;

    ViewData value_;
    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<platform::ui::Image> icon_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> text_;
};

}  // namespace tobrins::ui::popup::portal
