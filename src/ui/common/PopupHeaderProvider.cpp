/*
 * Builds a popup's title bar and gives access to its title and close button. The parts are found
 * by name on the first access and kept, and both setters go through the same lookup, so they work
 * before any Awake. A missing part makes a setter do nothing but still return the provider, so
 * chains go on.
 */
#include "ui/common/PopupHeaderProvider.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::common {
PopupHeaderProvider& PopupHeaderProvider::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {640.0f, 80.0f});
    platform::engine::GameObject& header = parts::Child(root, "Header", {0.0f, 0.0f}, {560.0f, 60.0f});
    header.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    // Sits on the same object as the text; Bind looks for this component, not for the text.
    header.AddComponent<tobrins::common::UILocale>();
    platform::engine::GameObject& close = parts::Child(root, "CloseButton", {290.0f, 0.0f}, {64.0f, 64.0f});
    auto& background = close.AddComponent<platform::ui::Image>();
    close.AddComponent<platform::ui::Button>().SetTargetGraphic(&background);
    return root.AddComponent<PopupHeaderProvider>();
}

void PopupHeaderProvider::Bind() const {
    if (bound_) {
        return;
    }
    // Set even when a part was not found: the lookup is not repeated, so the parts must exist
    // before the first accessor or setter call.
    bound_ = true;
    headerText_ = parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Header");
    closeButton_ = parts::ComponentAt<platform::ui::Button>(Owner(), "CloseButton");
}

PopupHeaderProvider& PopupHeaderProvider::SetHeader(std::string token) {
    if (auto* text = HeaderText()) {
        text->SetNewToken(std::move(token));
    }
    return *this;
}

PopupHeaderProvider& PopupHeaderProvider::SetHeaderParams(tobrins::common::LocaleArguments parameters) {
    if (auto* text = HeaderText()) {
        text->SetParams(std::move(parameters));
    }
    return *this;
}

platform::ui::Button* PopupHeaderProvider::CloseButton() const {
    Bind();
    return closeButton_.Get();
}

tobrins::common::UILocale* PopupHeaderProvider::HeaderText() const {
    Bind();
    return headerText_.Get();
}

}  // namespace tobrins::ui::common
