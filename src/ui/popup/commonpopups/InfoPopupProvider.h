#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/LocaleArgument.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::popup::commonpopups {

// A header and a description, closed by the player; drawn over the loading screen.
class InfoPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "InfoPopupProvider";
    static constexpr std::string_view TemplateKey = "InfoPopup";
    static void Build(platform::engine::GameObject& root);

    // Without parameters the description keeps those its template gives.
    void SetTokens(std::string descriptionToken, std::string headerToken,
                   std::optional<tobrins::common::LocaleArguments> parameters);

    tobrins::common::UILocale* Description() const { return description_.Get(); }
    tobrins::common::UILocale* Header() const { return header_.Get(); }

protected:
    void PopupAwake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> description_;
    platform::ui::ComponentRef<tobrins::common::UILocale> header_;
};

}  // namespace tobrins::ui::popup::commonpopups
