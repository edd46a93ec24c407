/*
 * Builds a root with one locale text and later puts the division code into it as the only
 * parameter.
 */
#include "ui/window/events/DivisionNumber.h"

#include "ui/window/events/RatingSectionParts.h"

namespace tobrins::ui::window::events {

DivisionNumber& DivisionNumber::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {600.0f, 40.0f});
    ratingparts::LocaleText(root, "Text", "SimpleText", {0.0f, 0.0f}, {580.0f, 36.0f});
    return root.AddComponent<DivisionNumber>();
}

// Looks the text up on every call, so no reference is kept and a missing part is simply skipped.
void DivisionNumber::SetDivision(const std::string& division) {
    if (tobrins::common::UILocale* text = ratingparts::LocaleAt(Owner(), "Text")) {
        text->SetParams({division});
    }
}

}  // namespace tobrins::ui::window::events
