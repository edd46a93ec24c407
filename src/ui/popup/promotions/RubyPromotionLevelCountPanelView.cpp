/*
 * Builds one level's mark on the progress column and fills it from the row's data. The number is
 * written on each update, while the circle and the bar appear together once the level counts as
 * reached. Parts are found by the names Build gives them, and a missing one is skipped.
 */
#include "ui/popup/promotions/RubyPromotionLevelCountPanelView.h"

#include <algorithm>
#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::promotions {

RubyPromotionLevelCountPanelView& RubyPromotionLevelCountPanelView::Build(
    platform::engine::GameObject& parent, const char* name, float y, float height) {
    platform::engine::GameObject& row = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(row);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta({120.0f, height});
    rect.SetAnchoredPosition({0.0f, y});
    commonpopups::parts::Picture(row, "VerticalBar", 0.0f, 0.0f, 16.0f, height);
    commonpopups::parts::Picture(row, "CentralCircle", 0.0f, 0.0f, 96.0f, 96.0f);
    tobrins::common::UILocale& text =
        commonpopups::parts::Text(row, "Text", 0.0f, 60.0f, "RubyPromotionPopup_Level");
    // The label is placed again at the row's centre and made 96 wide, the width of the circle, so
    // that the number sits inside it.
    auto& textRect = platform::ui::RectTransform::Of(text.Owner());
    textRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    textRect.SetSizeDelta({96.0f, 60.0f});
    textRect.SetAnchoredPosition({0.0f, 0.0f});
    return row.AddComponent<RubyPromotionLevelCountPanelView>();
}

void RubyPromotionLevelCountPanelView::UpdatePanel(const RubyPromotionLevelPanelViewData& data) {
    if (platform::engine::GameObject* text = Owner().FindChild("Text")) {
        if (auto* label = text->GetComponent<tobrins::common::UILocale>()) {
            label->SetParams({std::to_string(data.Level)});
        }
    }
    // One reward past LevelLocked is enough: a claimed free reward beside a locked premium one
    // counts as reached. A level without rewards gives false, so its circle and bar stay hidden.
    const bool reached =
        std::any_of(data.Rewards.begin(), data.Rewards.end(), [](const RubyPromotionRewardViewData& r) {
            return r.State != tobrins::promotions::RubyPromotionRewardState::LevelLocked;
        });
    for (const char* part : {"CentralCircle", "VerticalBar"}) {
        if (platform::engine::GameObject* shown = Owner().FindChild(part)) {
            shown->SetActive(reached);
        }
    }
}

}  // namespace tobrins::ui::popup::promotions
