/*
 * Builds the popup's four text lines and later fills their placeholders. Build names the children
 * under the frame's content, PopupAwake finds them again by those names, and SetValue passes
 * numbers to the locale components it found, so a renamed child has to change in both places.
 * SetValue relies on PopupAwake having run: a reference that is still empty makes it skip that
 * line without an error.
 */
#include "ui/popup/magiclevel/UpgradeMagicLevelProvider.h"

#include "common/FloatExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::magiclevel {

void UpgradeMagicLevelProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.5f);
    commonpopups::parts::Text(content, "LevelHeader", 220.0f, 60.0f, "MagicLevelUpgrade.Header");
    commonpopups::parts::Text(content, "LevelMaster", 120.0f, 60.0f, "MagicLevelUpgrade.Master");
    commonpopups::parts::Text(content, "ChestBonus", 20.0f, 60.0f, "MagicLevelUpgrade.ChestBonus");
    commonpopups::parts::Text(content, "EventBonus", -80.0f, 60.0f, "MagicLevelUpgrade.EventBonus");
    root.AddComponent<UpgradeMagicLevelProvider>();
}

void UpgradeMagicLevelProvider::PopupAwake() {
    levelHeader_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/LevelHeader", ViewType));
    levelMaster_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/LevelMaster", ViewType));
    chestBonus_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/ChestBonus", ViewType));
    eventBonus_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/EventBonus", ViewType));
}

void UpgradeMagicLevelProvider::SetValue(const ViewData& data) {
    using tobrins::common::FloatExtensions;
    // The old level is derived as one less than the new one: NewLevel 5 passes 4 and 5.
    if (auto* header = levelHeader_.Get()) {
        header->SetParams({data.NewLevel - 1, data.NewLevel});
    }
    if (auto* master = levelMaster_.Get()) {
        master->SetParams({data.NewLevel});
    }
    // Parameter order matters here and for the event line: the previous bonus goes first and the
    // new one second, the reverse of their order in ViewData.
    if (auto* chest = chestBonus_.Get()) {
        chest->SetParams({FloatExtensions::ToPercent(data.PrevChestBonus),
                          FloatExtensions::ToPercent(data.NewChestBonus)});
    }
    if (auto* event = eventBonus_.Get()) {
        event->SetParams({FloatExtensions::ToPercent(data.PrevEventBonus),
                          FloatExtensions::ToPercent(data.NewEventBonus)});
    }
}

}  // namespace tobrins::ui::popup::magiclevel
