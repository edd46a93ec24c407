/*
 * Builds a root with one locale text and later swaps that text's parameter for the crown total.
 */
#include "ui/window/events/CrownElement.h"

#include "ui/window/events/RatingSectionParts.h"

namespace tobrins::ui::window::events {

CrownElement& CrownElement::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {300.0f, 60.0f});
    ratingparts::LocaleText(root, "Text", "SimpleText", {30.0f, 0.0f}, {240.0f, 56.0f});
    return root.AddComponent<CrownElement>();
}

// The string is shown as the caller formatted it; without a "Text" part the call does nothing.
void CrownElement::SetValue(const std::string& crowns) {
    if (tobrins::common::UILocale* text = ratingparts::LocaleAt(Owner(), "Text")) {
        text->SetParams({crowns});
    }
}

}  // namespace tobrins::ui::window::events
