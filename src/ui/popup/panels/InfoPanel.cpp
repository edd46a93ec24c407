/*
 * Lays out the info panel's five texts and fills them from a ViewData. The texts are found by name
 * on first use and kept from then on, so SetValue needs no earlier set-up call; a missing text is
 * skipped.
 */
#include "ui/popup/panels/InfoPanel.h"

#include <algorithm>

#include "common/Color32.h"
#include "common/RarityTypeExtensions.h"
#include "common/UILocale.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/panels/PanelParts.h"

namespace tobrins::ui::popup::panels {

// Adds no component, so that a panel extending this one can put its own class on the same parts
// instead of a second InfoPanel.
platform::engine::GameObject& InfoPanel::BuildParts(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {560.0f, 200.0f});
    parts::LocaleText(root, "LevelLabel", -140.0f, 70.0f, LevelToken);
    parts::LocaleText(root, "Level", 140.0f, 70.0f);
    parts::LocaleText(root, "RarityLabel", -140.0f, 20.0f, RarityToken);
    parts::LocaleText(root, "Rarity", 140.0f, 20.0f);
    parts::LocaleText(root, "Description", 0.0f, -50.0f);
    return root;
}

InfoPanel& InfoPanel::Build(platform::engine::GameObject& parent, const char* name) {
    return BuildParts(parent, name).AddComponent<InfoPanel>();
}

// Const because the accessors are, hence the mutable members. The search runs once, even if it
// finds nothing: a text added after the first access stays unknown to this panel.
const InfoPanel& InfoPanel::Bound() const {
    if (!bound_) {
        bound_ = true;
        levelLabel_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "LevelLabel");
        level_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Level");
        rarityLabel_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "RarityLabel");
        rarity_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Rarity");
        description_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Description");
    }
    return *this;
}

void InfoPanel::SetValue(const ViewData& value) {
    if (auto* label = LevelLabel()) {
        // Only the two labels change for a card that is not found; the level, rarity and
        // description are still written.
        label->SetNewToken(value.IsNotFound ? NotFoundToken : LevelToken);
    }
    if (auto* label = RarityLabel()) {
        label->SetNewToken(value.IsNotFound ? NotFoundToken : RarityToken);
    }
    if (auto* level = Level()) {
        // A negative level is shown as 0: -1 gives 0, while 5 stays 5.
        level->SetParams({std::max(value.Level, 0)});
    }
    if (auto* rarity = Rarity()) {
        rarity->SetNewToken(tobrins::common::RarityTypeExtensions::NameToken(value.Rarity));
        const tobrins::common::Color32 colour =
            tobrins::common::RarityTypeExtensions::RarityTextColor(value.Rarity);
        // Converts byte channels to the 0 to 1 range: 255 becomes 1.0 and 51 becomes 0.2.
        rarity->SetColor({colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f});
    }
    if (auto* description = Description()) {
        description->SetNewToken(value.DescriptionToken);
    }
}

}  // namespace tobrins::ui::popup::panels
