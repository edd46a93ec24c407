/*
 * Extends the base buy popup with a portrait, a name and a panel for free uses that takes the
 * place of the price. The buy button stays in both cases, so clicks keep going through the base.
 */
#include "ui/popup/shop/BuyTimePotionPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::shop {

void BuyTimePotionPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildParts(root, 0.6f);
    PlaceParts(content, 470.0f, -120.0f, -420.0f);
    BuildPortrait(content, "Portrait", 230.0f);
    commonpopups::parts::Text(content, "Name", 60.0f, 60.0f);
    // Sits at the height given to the price above, as SetSpecificValue shows one or the other.
    platform::engine::GameObject& free =
        common::parts::Child(content, "Free", {0.0f, -120.0f}, {640.0f, 120.0f});
    commonpopups::parts::Text(free, "Label", 30.0f, 50.0f, "BuyTimePotionPopup_Free");
    commonpopups::parts::Text(free, "RemainingUses", -30.0f, 50.0f, "BuyTimePotionPopup_RemainingUses");
    free.SetActive(false);
    root.AddComponent<BuyTimePotionPopupProvider>();
}

void BuyTimePotionPopupProvider::SetSpecificValue(const SpecificViewData& data) {
    SetPortrait("Content/Portrait", data.Portrait);
    SetText("Content/Name", data.NameToken);
    SetActive("Content/Free", data.IsFree);
    SetActive("Content/Price", !data.IsFree);
    // Filled even while the panel is hidden; a count of 3 is passed as "3".
    SetText("Content/Free/RemainingUses", "BuyTimePotionPopup_RemainingUses",
            std::to_string(data.RemainingUses));
}

}  // namespace tobrins::ui::popup::shop
