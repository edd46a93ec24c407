/*
 * Builds the template of a popup that lists what a zone's premium cells give, then fills each
 * opened copy. Build lays out the texts, an empty four-column grid and one hidden sample item;
 * PopupAwake finds those parts again by path and keeps references to them. SetValue turns view
 * data into copies of the sample item under the grid and sets the two texts. The child names used
 * in Build and the paths in PopupAwake have to agree, or the lookups come back empty.
 */
#include "ui/popup/adventure/AdventurePremiumPassInfoPopupProvider.h"

#include "adventure/AdventureVisualTypesExtensions.h"
#include "common/Locale.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/log/Logger.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/TransformExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::adventure {

void AdventurePremiumPassInfoPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.55f);
    commonpopups::parts::Text(content, "Header", 440.0f, 80.0f, "AdventurePremiumPassInfo_Header");
    commonpopups::parts::Text(content, "InfoText", 340.0f, 90.0f, "AdventurePremiumPassInfo_Text");
    platform::engine::GameObject& rewards =
        common::parts::Child(content, "Rewards", {0.0f, -40.0f}, {860.0f, 560.0f});
    auto& grid = rewards.AddComponent<platform::ui::GridLayoutGroup>();
    grid.SetCellSize({200.0f, 250.0f});
    grid.SetSpacing({16.0f, 16.0f});
    grid.SetConstraint(platform::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // Four cells of 200 with three gaps of 16 take 848 of the 860 width. Two rows take 516 of the
    // 560 height, so a ninth item would start a row that runs past the area.
    grid.SetConstraintCount(4);
    commonpopups::parts::Text(content, "BonusText", -390.0f, 90.0f,
                              BonusToken(tobrins::common::AdventureVisualTypes::Maya));
    platform::engine::GameObject& templates = content.CreateChild("Templates");
    // The sample is switched off itself, not just through its parent, which is why SetValue has to
    // switch each copy on.
    AdventurePremiumPassInfoElement::Build(templates).Owner().SetActive(false);
    templates.SetActive(false);
    root.AddComponent<AdventurePremiumPassInfoPopupProvider>();
}

std::string AdventurePremiumPassInfoPopupProvider::BonusToken(tobrins::common::AdventureVisualTypes theme) {
    // The name from ToName becomes part of a text key, so renaming a theme there changes the key
    // looked up here.
    return "AdventurePremiumPassInfo_Bonus_" +
           tobrins::adventure::AdventureVisualTypesExtensions::ToName(theme);
}

void AdventurePremiumPassInfoPopupProvider::PopupAwake() {
    infoText_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Content/InfoText");
    bonusText_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Content/BonusText");
    rewardsRoot_ = common::parts::ObjectAt(Owner(), "Content/Rewards");
    itemTemplate_ =
        common::parts::ComponentAt<AdventurePremiumPassInfoElement>(Owner(), "Content/Templates/Item");
    // Only reported, not fatal: SetValue and Items test the parts they use again, and whatever was
    // found still works.
    if (infoText_.Get() == nullptr || bonusText_.Get() == nullptr || rewardsRoot_.expired() ||
        itemTemplate_.Get() == nullptr) {
        platform::log::Logger::Error("Popups> {} lacks a part of its template", ViewType);
    }
}

void AdventurePremiumPassInfoPopupProvider::SetValue(const ViewData& value) {
    const auto rewards = rewardsRoot_.lock();
    const AdventurePremiumPassInfoElement* item = itemTemplate_.Get();
    if (rewards != nullptr && item != nullptr) {
        // Clearing first makes a second call replace the items rather than add to them; an empty
        // list leaves the grid empty.
        common::TransformExtensions::DestroyAllChildren(*rewards);
        for (const AdventurePremiumPassInfoElement::ViewData& data : value.Views) {
            if (auto* made = platform::engine::Instantiate(*item, *rewards)) {
                made->Owner().SetActive(true);
                made->SetValue(data);
            }
        }
    }
    if (auto* info = infoText_.Get()) {
        const tobrins::common::Locale* locale = tobrins::common::UILocale::CurrentLocale();
        // With no current locale, or an empty token, the token itself becomes the parameter.
        info->SetParams({locale != nullptr && !value.ZoneNameToken.empty()
                             ? locale->GetLocale(value.ZoneNameToken)
                             : value.ZoneNameToken});
    }
    if (auto* bonus = bonusText_.Get()) {
        bonus->SetNewToken(BonusToken(value.ZoneType));
    }
}

// The pointers are borrowed from the grid's children, so do not keep them past the next SetValue,
// which destroys those children.
std::vector<AdventurePremiumPassInfoElement*> AdventurePremiumPassInfoPopupProvider::Items() const {
    std::vector<AdventurePremiumPassInfoElement*> items;
    const auto rewards = rewardsRoot_.lock();
    if (rewards == nullptr) {
        return items;
    }
    for (platform::engine::GameObject* child : rewards->Children()) {
        // Passes over children already marked destroyed, so items cleared by SetValue are not
        // reported beside their replacements.
        if (child->IsDestroyed()) {
            continue;
        }
        if (auto* element = child->GetComponent<AdventurePremiumPassInfoElement>()) {
            items.push_back(element);
        }
    }
    return items;
}

}  // namespace tobrins::ui::popup::adventure
