/*
 * Builds the frame for one level's rewards, a level text above a vertical list, and gives access
 * to both parts by name. The list is built empty, and callers put their elements under Root.
 */
#include "ui/window/events/KeyMultiEventContainer.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/window/events/RatingSectionParts.h"

namespace tobrins::ui::window::events {

KeyMultiEventContainer& KeyMultiEventContainer::Build(platform::engine::GameObject& parent,
                                                      const char* name) {
    namespace parts = common::parts;
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {660.0f, 400.0f});
    root.AddComponent<platform::ui::Image>();
    ratingparts::LocaleText(root, "LevelText", "EventRating_Level", {0.0f, 180.0f}, {600.0f, 40.0f});
    platform::engine::GameObject& elements = parts::Child(root, "Root", {0.0f, -20.0f}, {640.0f, 340.0f});
    auto& layout = elements.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetSpacing(8.0f);
    // With size control and forced expansion both off, the elements keep the sizes they bring and
    // the group only stacks them, 8 units apart.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return root.AddComponent<KeyMultiEventContainer>();
}

// Looked up by name on each call, so the result is null if the template has no such part.
tobrins::common::UILocale* KeyMultiEventContainer::LevelText() const {
    return ratingparts::LocaleAt(Owner(), "LevelText");
}

platform::engine::GameObject* KeyMultiEventContainer::Root() const {
    return Owner().FindChild("Root");
}

}  // namespace tobrins::ui::window::events
