/*
 * Chooses a view's picture name: a pattern, when set, overrides the sprites by state, and a state
 * without its own sprite uses the default.
 */
#include "field/view/EntityViewTemplate.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::field::view {

std::string EntityViewTemplate::SpriteFor(common::VisualState state, std::string_view variant) const {
    if (!SpritePattern.empty()) {
        // A picture that depends on its entity shows nothing until the entity is known.
        if (variant.empty()) {
            return {};
        }
        std::string name = SpritePattern;
        // Only the first slot is filled: "rock_{}" with variant "3" gives "rock_3". A pattern
        // without a slot is returned unchanged.
        if (const auto slot = name.find("{}"); slot != std::string::npos) {
            name.replace(slot, 2, variant);
        }
        return name;
    }
    std::string name = Sprite;
    if (state == common::VisualState::ReadyForActivation && !ReadySprite.empty()) {
        name = ReadySprite;
    } else if (state == common::VisualState::Active && !ActiveSprite.empty()) {
        name = ActiveSprite;
    }
    return name;
}

}  // namespace tobrins::field::view

TOBRINS_REFLECT_INSTANTIATE(tobrins::field::view::EntityViewTemplate)
