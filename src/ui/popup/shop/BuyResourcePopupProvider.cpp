/*
 * Adds a portrait, name and description to the base buy popup and fills them by path, while price
 * and clicks stay with the base.
 */
#include "ui/popup/shop/BuyResourcePopupProvider.h"

#include "platform/engine/GameObject.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::shop {

void BuyResourcePopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildParts(root, 0.6f);
    PlaceParts(content, 470.0f, -200.0f, -420.0f);
    BuildPortrait(content, "Portrait", 230.0f);
    commonpopups::parts::Text(content, "Name", 60.0f, 60.0f);
    commonpopups::parts::Text(content, "Description", -60.0f, 90.0f);
    root.AddComponent<BuyResourcePopupProvider>();
}

void BuyResourcePopupProvider::SetSpecificValue(const SpecificViewData& data) {
    SetPortrait("Content/Portrait", data.Resource);
    SetText("Content/Name", data.NameToken);
    // An empty token hides the description, so a resource without one leaves no text showing; a
    // later non-empty token brings it back.
    SetActive("Content/Description", !data.DescriptionToken.empty());
    SetText("Content/Description", data.DescriptionToken);
}

}  // namespace tobrins::ui::popup::shop
