/*
 * Builds the strip that closes the reward column and switches its dark overlay on or off.
 */
#include "ui/popup/promotions/RubyPromotionRewardEmptyPanelView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::promotions {

RubyPromotionRewardEmptyPanelView& RubyPromotionRewardEmptyPanelView::Build(
    platform::engine::GameObject& parent, const char* name, float y, float height) {
    platform::engine::GameObject& border = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(border);
    // Anchored to the parent's top centre, so y is negative going down, as in the popup's running
    // row offset.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta({940.0f, height});
    rect.SetAnchoredPosition({0.0f, y});
    // Under the rows' reward sides, beside the level column.
    commonpopups::parts::Picture(border, "Overlay", 60.0f, 0.0f, 800.0f, height);
    // Added after the Overlay child, which UpdatePanel finds by that name; without the child,
    // UpdatePanel does nothing.
    return border.AddComponent<RubyPromotionRewardEmptyPanelView>();
}

void RubyPromotionRewardEmptyPanelView::UpdatePanel(bool withOverlay) {
    if (platform::engine::GameObject* overlay = Owner().FindChild("Overlay")) {
        overlay->SetActive(withOverlay);
    }
}

}  // namespace tobrins::ui::popup::promotions
