#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "common/LocaleArgument.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::popup::activateshafts {

// The popup that reminds the player to activate shafts first: a title ("Content/Title"), a body
// ("Content/Body") and its OK button, the frame's close button. The asker gives it its texts once
// it is shown.
class ActivateShaftsPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "ActivateShaftsPopupProvider";
    static constexpr std::string_view TemplateKey = "ActivateShaftsPopup";
    static void Build(platform::engine::GameObject& root);

    struct ViewData {
        std::string HeaderToken;
        tobrins::common::LocaleArguments HeaderParams;
        std::string BodyToken;
        // Last, so that a text without parameters can leave it out.
        tobrins::common::LocaleArguments BodyParams{};

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    const ViewData& Value() const { return value_; }
    void SetValue(ViewData value) {
        value_ = std::move(value);
        Redraw();
    }

    tobrins::common::UILocale* Title() const { return title_.Get(); }
    tobrins::common::UILocale* Body() const { return body_.Get(); }

protected:
    void PopupAwake() override;
    // The title's token, then its parameters, then the body's.
    virtual void Redraw();

private:
    ViewData value_;
    platform::ui::ComponentRef<tobrins::common::UILocale> title_;
    platform::ui::ComponentRef<tobrins::common::UILocale> body_;
};

}  // namespace tobrins::ui::popup::activateshafts
