/*
 * Builds the info popup's template with two texts that carry no token yet, binds them when the
 * popup awakes, and fills them through SetTokens. A text that was not found is skipped there, so
 * the other one is still set.
 */
#include "ui/popup/commonpopups/InfoPopupProvider.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::commonpopups {

void InfoPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.45f);
    parts::Text(content, "Header", 180.0f, 60.0f);
    parts::Text(content, "Description", 0.0f, 240.0f);
    root.AddComponent<InfoPopupProvider>();
}

void InfoPopupProvider::PopupAwake() {
    // These paths repeat the child names given in Build; renaming a text there means changing it
    // here as well.
    description_.Reset(parts::LocaleAt(Owner(), "Content/Description", ViewType));
    header_.Reset(parts::LocaleAt(Owner(), "Content/Header", ViewType));
}

void InfoPopupProvider::SetTokens(std::string descriptionToken, std::string headerToken,
                                  std::optional<tobrins::common::LocaleArguments> parameters) {
    if (auto* description = description_.Get()) {
        description->SetNewToken(std::move(descriptionToken));
        // An absent value leaves the description's parameters untouched, whereas a present but
        // empty list replaces them.
        if (parameters.has_value()) {
            description->SetParams(std::move(*parameters));
        }
    }
    if (auto* header = header_.Get()) {
        header->SetNewToken(std::move(headerToken));
    }
}

}  // namespace tobrins::ui::popup::commonpopups
