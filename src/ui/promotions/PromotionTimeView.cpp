/*
 * Builds the countdown widget of an offer and, at each update, sets its visibility and colour
 * before the base class handles the time.
 */
#include "ui/promotions/PromotionTimeView.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::promotions {

PromotionTimeView& PromotionTimeView::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {240.0f, 48.0f});
    platform::engine::GameObject& timer =
        common::parts::Child(root, "TimerRoot", {0.0f, 0.0f}, {240.0f, 48.0f});
    platform::engine::GameObject& text = common::parts::Child(timer, "Text", {0.0f, 0.0f}, {220.0f, 44.0f});
    text.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    text.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    return root.AddComponent<PromotionTimeView>();
}

std::unique_ptr<platform::engine::Behaviour> PromotionTimeView::Clone() const {
    // A fresh view that takes over just the two colours; a field added to this class must be
    // copied here by hand.
    auto copy = std::make_unique<PromotionTimeView>();
    copy->StandardColor = StandardColor;
    copy->AlarmColor = AlarmColor;
    return copy;
}

void PromotionTimeView::UpdateTimerView(std::int64_t seconds, tobrins::common::UILocale& text) {
    SetIsVisible(seconds > 0);
    // The limit itself counts as alarm: 7201 seconds show the standard colour, 7200 the alarm one,
    // and 0 or less hides the view.
    text.SetColor(seconds <= AlarmSeconds ? AlarmColor : StandardColor);
    window::TimeView::UpdateTimerView(seconds, text);
}

}  // namespace tobrins::ui::promotions
