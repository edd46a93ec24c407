/*
 * Extends the info panel with two coloured backgrounds that show whether a card meets a level and
 * a rarity requirement. SetValue lets the base class fill the texts, then chooses one of two
 * styles per requirement and applies it to the background and the texts. The order matters, since
 * both steps write to the same texts.
 */
#include "ui/popup/panels/InfoWithRequirementPanel.h"

#include "common/Color32.h"
#include "common/RarityTypeExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::popup::panels {
namespace {

// Accepts null so that the panel's accessors can be passed in unchecked. The colour goes through
// the locale, the font material to the Text on the same object.
void ApplyRequirementStyle(tobrins::common::UILocale* locale, const InfoWithRequirementPanel::Style& style) {
    if (locale == nullptr) {
        return;
    }
    locale->SetColor(style.TextColor);
    if (auto* text = locale->Owner().GetComponent<platform::ui::Text>()) {
        text->SetFontMaterial(style.FontMaterial);
    }
}

}  // namespace

InfoWithRequirementPanel& InfoWithRequirementPanel::Build(platform::engine::GameObject& parent,
                                                          const char* name) {
    platform::engine::GameObject& root = BuildParts(parent, name);
    // The backgrounds sit behind the values they colour.
    common::parts::Child(root, "LevelRequirement", {140.0f, 70.0f}, {250.0f, 44.0f})
        .AddComponent<platform::ui::Image>();
    common::parts::Child(root, "RarityRequirement", {140.0f, 20.0f}, {250.0f, 44.0f})
        .AddComponent<platform::ui::Image>();
    // New children come after the texts from BuildParts, so both are moved to the front of the
    // order. Which of the two ends up first does not matter: they are 44 high with centres 50
    // apart (70 and 20), which leaves a gap of 6.
    root.FindChild("LevelRequirement")->SetAsFirstSibling();
    root.FindChild("RarityRequirement")->SetAsFirstSibling();
    return root.AddComponent<InfoWithRequirementPanel>();
}

// The styles belong to the template, so they are copied; without this a clone would fall back to
// the default ones. The cached texts are left for the clone to find itself.
std::unique_ptr<platform::engine::Behaviour> InfoWithRequirementPanel::Clone() const {
    auto copy = std::make_unique<InfoWithRequirementPanel>();
    copy->RequirementMet = RequirementMet;
    copy->RequirementNotMet = RequirementNotMet;
    return copy;
}

// Null when the child or its Image is missing; SetValue then skips that background.
platform::ui::Image* InfoWithRequirementPanel::Requirement(const char* path) const {
    platform::engine::GameObject* child = Owner().FindChild(path);
    return child != nullptr ? child->GetComponent<platform::ui::Image>() : nullptr;
}

void InfoWithRequirementPanel::SetValue(const ViewData& value) {
    // Has to run first: it sets the label tokens and the rarity colour, and would otherwise
    // overwrite what follows.
    InfoPanel::SetValue(value);
    // An automated shaft counts as meeting both requirements: with IsLevelRequirementMet false and
    // IsShaftAutomated true, the level still gets the RequirementMet style.
    const Style& levelStyle =
        value.IsLevelRequirementMet || value.IsShaftAutomated ? RequirementMet : RequirementNotMet;
    const Style& rarityStyle =
        value.IsRarityRequirementMet || value.IsShaftAutomated ? RequirementMet : RequirementNotMet;
    if (auto* background = Requirement("LevelRequirement")) {
        background->SetColor(levelStyle.BackgroundColor);
    }
    if (auto* background = Requirement("RarityRequirement")) {
        background->SetColor(rarityStyle.BackgroundColor);
    }
    ApplyRequirementStyle(RarityLabel(), rarityStyle);
    // A different flag from IsShaftAutomated above: this one changes only the wording of the level
    // label, not the style.
    if (value.IsShaftAutomation) {
        if (auto* label = LevelLabel()) {
            label->SetNewToken(ShaftAutomationLevelToken);
        }
    }
    ApplyRequirementStyle(LevelLabel(), levelStyle);
    ApplyRequirementStyle(Rarity(), rarityStyle);
    if (value.IsLevelRequirementMet) {
        if (auto* rarity = Rarity()) {
            const tobrins::common::Color32 colour =
                tobrins::common::RarityTypeExtensions::RarityTextColor(value.Rarity);
            rarity->SetColor({colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f});
        }
    }
}

}  // namespace tobrins::ui::popup::panels
