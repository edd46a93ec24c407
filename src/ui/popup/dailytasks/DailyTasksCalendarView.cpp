/*
 * Builds a button with a text bubble and connects the two through a DailyTasksBubbleToggle. Build
 * lays out the objects, Bind finds them by name, hides the bubble and subscribes to the button,
 * and SetDependencies supplies the pointer whose presses can close the bubble. Awake and
 * SetDependencies both go through Bind, so either may come first.
 */
#include "ui/popup/dailytasks/DailyTasksCalendarView.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::popup::dailytasks {

DailyTasksCalendarView& DailyTasksCalendarView::Build(platform::engine::GameObject& parent,
                                                      const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {90.0f, 90.0f});
    platform::engine::GameObject& button =
        common::parts::Child(root, "CalendarButton", {0.0f, 0.0f}, {90.0f, 90.0f});
    auto& image = button.AddComponent<platform::ui::Image>();
    common::ImageExtensions::SetSpriteByName(image, "dailytasks.calendar");
    button.AddComponent<platform::ui::Button>().SetTargetGraphic(&image);
    platform::engine::GameObject& bubble =
        common::parts::Child(root, "CalendarInfoBubble", {190.0f, -120.0f}, {460.0f, 130.0f});
    auto& background = bubble.AddComponent<platform::ui::Image>();
    common::ImageExtensions::SetSpriteByName(background, "ui.panel.dark");
    platform::engine::GameObject& text = common::parts::Child(bubble, "Text", {0.0f, 0.0f}, {430.0f, 110.0f});
    text.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    text.AddComponent<tobrins::common::UILocale>().Token = "DailyQuest_CalendarInfo";
    // The view is added after its children, because Bind looks them up by name and does its work
    // only once.
    return root.AddComponent<DailyTasksCalendarView>();
}

void DailyTasksCalendarView::Awake() {
    Bind();
}

void DailyTasksCalendarView::Bind() {
    if (bound_) {
        return;
    }
    // A second pass would subscribe again, and one click would then toggle the bubble twice and
    // leave it as it was.
    bound_ = true;
    const std::weak_ptr<platform::engine::GameObject> bubble =
        common::parts::ObjectAt(Owner(), "CalendarInfoBubble");
    common::parts::SetActive(bubble, false);
    bubble_.Setup(
        bubble, common::parts::ObjectAt(Owner(), "CalendarButton"), [bubble](platform::ui::Vector2 point) {
            // The weak reference does not keep the bubble alive; once it is gone, no press counts
            // as outside.
            const auto shown = bubble.lock();
            return shown != nullptr && !platform::ui::RectTransform::Of(*shown).ContainsScreenPoint(point);
        });
    if (auto* button = common::parts::ComponentAt<platform::ui::Button>(Owner(), "CalendarButton").Get()) {
        button->OnClick()
            .Subscribe([this](const platform::reactive::Unit&) { bubble_.Toggle(); })
            .AddTo(Owner());
    }
}

void DailyTasksCalendarView::SetDependencies(platform::input::PointerDevice* pointer) {
    Bind();
    bubble_.SetPointer(pointer);
}

// Ends the pointer subscription, whose handler holds a raw pointer to the toggle inside this view.
void DailyTasksCalendarView::OnDestroy() {
    bubble_.Dispose();
}

}  // namespace tobrins::ui::popup::dailytasks
