/*
 * Builds and switches one end piece of the progress column, a single bar as tall as the piece
 * itself.
 */
#include "ui/popup/promotions/RubyPromotionLevelCountEmptyPanelView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::promotions {

RubyPromotionLevelCountEmptyPanelView& RubyPromotionLevelCountEmptyPanelView::Build(
    platform::engine::GameObject& parent, const char* name, float y, float height) {
    platform::engine::GameObject& cap = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(cap);
    // Both anchors sit at the middle of the parent's top edge, so y is counted from there.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta({120.0f, height});
    rect.SetAnchoredPosition({0.0f, y});
    commonpopups::parts::Picture(cap, "VerticalBar", 0.0f, 0.0f, 16.0f, height);
    return cap.AddComponent<RubyPromotionLevelCountEmptyPanelView>();
}

void RubyPromotionLevelCountEmptyPanelView::UpdatePanel(bool isFilled) {
    // The bar is looked up by name on each call, so the name must stay the one Build gives it.
    if (platform::engine::GameObject* bar = Owner().FindChild("VerticalBar")) {
        bar->SetActive(isFilled);
    }
}

}  // namespace tobrins::ui::popup::promotions
