#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "ui/popup/dailytasks/DailyTasksViewData.h"

namespace tobrins::platform::ui {
class RectTransform;
}

namespace tobrins::ui::popup::dailytasks {

// The bubble over the hammer bar with the week's last reward and the hammers it takes.
//
//   Background, Title, ProgressText, Reward (BasicRewardView)
class DailyTasksWeekRewardBubbleView : public platform::engine::Behaviour {
public:
    using ViewData = DailyTasksWeekRewardBubbleViewData;

    static DailyTasksWeekRewardBubbleView& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<DailyTasksWeekRewardBubbleView>();
    }

    void SetValue(const ViewData& value);
    // The reward's info clicks: a chest id.
    platform::reactive::Observable<std::string> InfoButtonClick() const;
    platform::ui::RectTransform& RectTransform() const;
};

}  // namespace tobrins::ui::popup::dailytasks
