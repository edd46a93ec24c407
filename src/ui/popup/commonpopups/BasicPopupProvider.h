/*
 * Declares a popup view with two settable texts whose OK button is the frame's own close button.
 * The static Build makes the tree, and PopupAwake binds the text references to it.
 */
#pragma once

#include <string>
#include <string_view>

#include "common/LocaleArgument.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::popup::commonpopups {

// A header, a body and an OK button (the close button).
class BasicPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "BasicPopupProvider";
    static constexpr std::string_view TemplateKey = "BasicPopup";
    static void Build(platform::engine::GameObject& root);

    // Both setters return the view itself, so calls chain, as in SetHeader(a, b).SetBody(c, d).
    BasicPopupProvider& SetHeader(std::string token, tobrins::common::LocaleArguments parameters);
    BasicPopupProvider& SetBody(std::string token, tobrins::common::LocaleArguments parameters);
    // The same button as CloseButton(), so OK carries no answer of its own.
    platform::ui::Button* OkButton() const { return CloseButton(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> header_;
    platform::ui::ComponentRef<tobrins::common::UILocale> body_;
};

}  // namespace tobrins::ui::popup::commonpopups
