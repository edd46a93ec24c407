#pragma once

#include <memory>
#include <string>

#include "config/UniversalRewardType.h"
#include "platform/engine/Behaviour.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/Color.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Image;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::common {

// A cost or requirement: "current / target" beside a resource icon, coloured by whether the
// current amount reaches the target. Parts: "Text" (a two-parameter key on a text) and "Icon".
class TextWithIconProvider : public platform::engine::Behaviour {
public:
    struct ViewData {
        bool IsVisible = true;
        std::string Icon;
        platform::numeric::BigInteger Current;
        platform::numeric::BigInteger Target;
        config::UniversalRewardType Resource = config::UniversalRewardType::Gem;
        bool IsWizardCard = false;
    };

    static TextWithIconProvider& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value);
    // The icon by sprite name.
    void SetIcon(const std::string& sprite);
    tobrins::common::UILocale* Locale() const;

    // Set in the template.
    platform::ui::Color NotEnough{0.9f, 0.25f, 0.2f, 1.0f};
    platform::ui::Color Enough = platform::ui::Color::White();

private:
    void Bind() const;

    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> locale_;
    mutable platform::ui::ComponentRef<platform::ui::Text> text_;
    mutable platform::ui::ComponentRef<platform::ui::Image> icon_;
};

}  // namespace tobrins::ui::common
