/*
 * Builds a description text and chooses its token by the magic bonus: above zero it shows the
 * mastery text with the bonus as a percentage, otherwise the plain one.
 */
#include "ui/window/events/RatingSectionTooltip.h"

#include <string>

#include "common/FloatExtensions.h"
#include "ui/window/events/RatingSectionParts.h"

namespace tobrins::ui::window::events {

RatingSectionTooltip& RatingSectionTooltip::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {600.0f, 60.0f});
    ratingparts::LocaleText(root, "Text", DescriptionToken, {0.0f, 0.0f}, {580.0f, 56.0f});
    return root.AddComponent<RatingSectionTooltip>();
}

void RatingSectionTooltip::Initialize(float magicBonus) {
    tobrins::common::UILocale* text = ratingparts::LocaleAt(Owner(), "Text");
    if (text == nullptr) {
        return;
    }
    if (magicBonus > 0.0f) {
        text->SetNewToken(std::string(MasteryDescriptionToken));
        text->SetParams({std::to_string(tobrins::common::FloatExtensions::ToPercent(magicBonus))});
        return;
    }
    // Set again although Build starts with this token, so that a repeated call without a bonus
    // replaces the mastery text of an earlier one.
    text->SetNewToken(std::string(DescriptionToken));
}

}  // namespace tobrins::ui::window::events
