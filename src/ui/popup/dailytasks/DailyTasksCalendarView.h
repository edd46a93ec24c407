#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "ui/popup/dailytasks/DailyTasksBubbleToggle.h"

namespace tobrins::platform::input {
class PointerDevice;
}

namespace tobrins::ui::popup::dailytasks {

// The calendar button of the daily tasks popup and the bubble it opens, which tells that the
// tasks change every day of the week.
//
//   CalendarButton, CalendarInfoBubble (Background, Text)
class DailyTasksCalendarView : public platform::engine::Behaviour {
public:
    static DailyTasksCalendarView& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<DailyTasksCalendarView>();
    }

    void SetDependencies(platform::input::PointerDevice* pointer);
    DailyTasksBubbleToggle& BubbleToggle() { return bubble_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();

    bool bound_ = false;
    DailyTasksBubbleToggle bubble_;
};

}  // namespace tobrins::ui::popup::dailytasks
