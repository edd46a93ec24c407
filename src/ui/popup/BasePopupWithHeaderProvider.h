#pragma once

#include <optional>
#include <string>

#include "common/LocaleArgument.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::common {
class PopupHeaderWithDescriptionProvider;
}

namespace tobrins::ui::popup {

// A popup with a title and a one-parameter description, the base of the card and item upgrade
// popups. Part: "Content/HeaderWithDescription" (a PopupHeaderWithDescriptionProvider).
class BasePopupWithHeaderProvider : public BasePopupProvider {
public:
    struct ViewData {
        std::string HeaderToken;
        std::string HeaderDescriptionToken;
        // None is given to the description as an empty text, so its placeholder never shows.
        std::optional<tobrins::common::LocaleArgument> HeaderDescriptionParameter;
    };

    // The header under the frame's content, for the templates of the derived popups.
    static common::PopupHeaderWithDescriptionProvider& BuildHeader(platform::engine::GameObject& content);

    void SetValue(const ViewData& value);
    common::PopupHeaderWithDescriptionProvider* HeaderWithDescription() const;
};

}  // namespace tobrins::ui::popup
