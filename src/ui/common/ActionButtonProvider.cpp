/*
 * Builds a button with a localised label and gives access to both. Build creates the objects,
 * while Bind finds them again by name on first use, so the accessors and setters work the same on
 * a built widget and on a clone.
 */
#include "ui/common/ActionButtonProvider.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::common {

// The child name "Label" must match the path in Bind. The label ignores raycasts so that it does
// not take pointer hits meant for the button beneath it.
ActionButtonProvider& ActionButtonProvider::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {240.0f, 80.0f});
    auto& background = root.AddComponent<platform::ui::Image>();
    root.AddComponent<platform::ui::Button>().SetTargetGraphic(&background);
    platform::engine::GameObject& label = parts::Child(root, "Label", {0.0f, 0.0f}, {220.0f, 64.0f});
    label.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    label.AddComponent<tobrins::common::UILocale>();
    return root.AddComponent<ActionButtonProvider>();
}

// Looks the parts up once. The flag is set whatever the lookup finds, so the object must be
// complete before the first accessor call: a label added later is not picked up. A clone starts
// unbound and therefore finds its own parts.
void ActionButtonProvider::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    button_ = parts::ComponentAt<platform::ui::Button>(Owner(), "");
    buttonText_ = parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Label");
}

platform::ui::Button* ActionButtonProvider::Button() const {
    Bind();
    return button_.Get();
}

tobrins::common::UILocale* ActionButtonProvider::ButtonText() const {
    Bind();
    return buttonText_.Get();
}

void ActionButtonProvider::SetToken(std::string token) {
    if (auto* text = ButtonText()) {
        text->SetNewToken(std::move(token));
    }
}

void ActionButtonProvider::SetParam(tobrins::common::LocaleArgument parameter) {
    if (auto* text = ButtonText()) {
        text->SetParams({std::move(parameter)});
    }
}

}  // namespace tobrins::ui::common
