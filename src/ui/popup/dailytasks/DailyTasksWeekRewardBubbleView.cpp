/*
 * Assembles the bubble for the week's last reward and refreshes it by looking its children up by
 * name. Build makes the children and adds the view component at the end; SetValue then writes the
 * progress text and hands the reward on to the nested reward view. No child is cached, so the
 * names used in Build and in the lookups have to stay equal. A child that a lookup does not find
 * is passed over.
 */
#include "ui/popup/dailytasks/DailyTasksWeekRewardBubbleView.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/panels/BasicRewardView.h"

namespace tobrins::ui::popup::dailytasks {

namespace {

// Raycasts are switched off so that the label does not take clicks meant for other widgets; the
// wording comes from the locale token, not from the Text itself.
tobrins::common::UILocale& WeekBubbleText(platform::engine::GameObject& parent, const char* name,
                                          platform::ui::Vector2 at, platform::ui::Vector2 size,
                                          const char* token) {
    platform::engine::GameObject& child = common::parts::Child(parent, name, at, size);
    child.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    auto& locale = child.AddComponent<tobrins::common::UILocale>();
    locale.Token = token;
    return locale;
}

}  // namespace

DailyTasksWeekRewardBubbleView& DailyTasksWeekRewardBubbleView::Build(platform::engine::GameObject& parent,
                                                                      const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {420.0f, 300.0f});
    auto& background = root.AddComponent<platform::ui::Image>();
    common::ImageExtensions::SetSpriteByName(background, "ui.panel.dark");
    WeekBubbleText(root, "Title", {0.0f, 120.0f}, {400.0f, 44.0f}, "DailyQuest_WeekReward");
    WeekBubbleText(root, "ProgressText", {0.0f, -125.0f}, {400.0f, 44.0f}, "DailyQuest_HammersProgress");
    // The child has to bear this exact name: it is dereferenced below without a check, and
    // SetValue and InfoButtonClick search for it again.
    panels::BasicRewardView::Build(root, "Reward");
    // The reward's name stands under its picture: the progress goes below that.
    auto& reward = platform::ui::RectTransform::Of(*root.FindChild("Reward"));
    // With centred pivots the reward covers y from 90 down to -60, between the title (98 and up)
    // and the progress (-103 and down).
    reward.SetSizeDelta({160.0f, 150.0f});
    reward.SetAnchoredPosition({0.0f, 15.0f});
    return root.AddComponent<DailyTasksWeekRewardBubbleView>();
}

void DailyTasksWeekRewardBubbleView::SetValue(const ViewData& value) {
    if (auto* text = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "ProgressText").Get()) {
        // The order is hammers shown, then threshold: a Progress of {12, 30} passes 12 first and
        // 30 second.
        text->SetParams({value.Progress.first, value.Progress.second});
    }
    if (auto* reward = common::parts::ComponentAt<panels::BasicRewardView>(Owner(), "Reward").Get()) {
        reward->SetValue(value.Reward);
    }
}

platform::reactive::Observable<std::string> DailyTasksWeekRewardBubbleView::InfoButtonClick() const {
    auto* reward = common::parts::ComponentAt<panels::BasicRewardView>(Owner(), "Reward").Get();
    // Without the reward child the caller still gets an observable, a default-constructed one, and
    // needs no null check.
    return reward != nullptr ? reward->InfoButtonClicked() : platform::reactive::Observable<std::string>{};
}

platform::ui::RectTransform& DailyTasksWeekRewardBubbleView::RectTransform() const {
    return platform::ui::RectTransform::Of(Owner());
}

}  // namespace tobrins::ui::popup::dailytasks
