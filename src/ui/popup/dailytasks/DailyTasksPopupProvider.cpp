/*
 * Builds the popup and runs it: UpdatePopup fills the countdown, the hammer bar and a sorted list
 * of task panels made from a hidden template. Clicks flow outwards, from the panels and the bar
 * through claimClicked_ and infoClicked_ to whoever subscribes. Calls back in play the hammer
 * animations or show a tooltip over one panel. panels_ maps a task type to its current panel, so
 * claims and tooltips work only after UpdatePopup. The position of the last claim is kept, because
 * the panel may be replaced before the flight that starts there.
 */
#include "ui/popup/dailytasks/DailyTasksPopupProvider.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "common/ExceptionExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/reactive/Merge.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/dailytasks/DailyTaskPanelView.h"
#include "ui/popup/dailytasks/DailyTasksCalendarView.h"
#include "ui/popup/dailytasks/DailyTasksHammersView.h"
#include "ui/popup/panels/ResourceMovementAnimation.h"
#include "ui/window/TimeView.h"

namespace tobrins::ui::popup::dailytasks {

using platform::engine::GameObject;
using platform::ui::RectTransform;
using userdata::DailyTaskState;

namespace {

namespace animation = platform::engine::animation;

// From the top of the content: the title row, the day row, the hammer bar, then the list.
constexpr float DailyTasksTitleRow = 120.0f;
constexpr float DailyTasksDayRow = 90.0f;
constexpr float DailyTasksHammersHeight = 210.0f;
// Used both above and below the hammer bar. The bar therefore covers 230 to 440 units below the
// top, and the list starts at 120 + 90 + 210 + 2 * 20 = 460.
constexpr float DailyTasksGap = 20.0f;

// Takes the clip length as a parameter so that it matches the wait in PlayHammerRewardAnimation.
// The trigger leads from any state to the state of the same name, which returns to Idle without a
// condition.
animation::AnimatorController HammerRewardController(double seconds) {
    animation::AnimatorController controller;
    const std::string trigger(DailyTasksPopupProvider::HammerRewardTrigger);
    controller.name = "DailyTasksHammerReward";
    controller.AddTrigger(trigger);
    controller.AddClip({"DailyTasksHammerRewardClip", seconds, false, {}});
    animation::AnimatorLayer& layer = controller.AddLayer("Base");
    layer.states.push_back({"Idle", "", 1.0, {}, {}});
    layer.states.push_back(
        {trigger, "DailyTasksHammerRewardClip", 1.0, {{"Idle", {}, true, 1.0, false}}, {}});
    layer.anyStateTransitions.push_back(
        {trigger, {{animation::ConditionMode::If, trigger, 0.0f}}, false, 1.0, false});
    layer.defaultState = "Idle";
    return controller;
}

tobrins::common::UILocale& DailyTasksText(GameObject& parent, const char* name, platform::ui::Vector2 anchor,
                                          platform::ui::Vector2 at, platform::ui::Vector2 size,
                                          const char* token) {
    GameObject& child = common::parts::ChildAt(parent, name, anchor, at, size);
    child.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    auto& locale = child.AddComponent<tobrins::common::UILocale>();
    locale.Token = token;
    return locale;
}

}  // namespace

// Positions count down from the top edge of the content, hence the negative y values. Creation
// order is drawing order, and the provider is added last because PopupAwake looks up the finished
// children to subscribe to them.
void DailyTasksPopupProvider::Build(GameObject& root) {
    GameObject& content = BuildFrame(root, 0.9f);
    const platform::ui::Vector2 top{0.5f, 1.0f};
    DailyTasksText(content, "Header", top, {0.0f, -DailyTasksTitleRow / 2.0f}, {600.0f, 80.0f},
                   "DailyQuest_Title");
    GameObject& info = common::parts::ChildAt(content, "InfoButton", {0.0f, 1.0f},
                                              {60.0f, -DailyTasksTitleRow / 2.0f}, {72.0f, 72.0f});
    auto& infoImage = info.AddComponent<platform::ui::Image>();
    common::ImageExtensions::SetSpriteByName(infoImage, "marker_icon_exclamation");
    info.AddComponent<platform::ui::Button>().SetTargetGraphic(&infoImage);

    // The middle of the day row: -(120 + 90 / 2) = -165. The day text, the countdown and the
    // calendar share it.
    const float dayRowY = -(DailyTasksTitleRow + DailyTasksDayRow / 2.0f);
    DailyTasksText(content, "DayText", top, {-200.0f, dayRowY}, {360.0f, 60.0f}, "DailyQuest_Day");
    window::TimeView::Build(content, "Countdown");
    auto& countdown = RectTransform::Of(*content.FindChild("Countdown"));
    countdown.SetAnchors(top, top);
    countdown.SetAnchoredPosition({180.0f, dayRowY});
    countdown.SetSizeDelta({420.0f, 60.0f});
    // The countdown's own children were sized by TimeView::Build, so they are fitted here to the
    // 420 by 60 box.
    for (const char* part : {"Countdown/TimerRoot", "Countdown/TimerRoot/Text"}) {
        if (GameObject* sized = content.FindChild(part)) {
            RectTransform::Of(*sized).SetSizeDelta({400.0f, 56.0f});
        }
    }
    if (GameObject* timerText = content.FindChild("Countdown/TimerRoot/Text")) {
        if (auto* locale = timerText->GetComponent<tobrins::common::UILocale>()) {
            // Replaces the text key on the countdown's label with the one for this popup.
            locale->Token = "DailyQuest_NextDay";
        }
    }

    // The list first, so that the bar's bubble and the tooltip are drawn over the panels.
    const float listTop =
        DailyTasksTitleRow + DailyTasksDayRow + DailyTasksHammersHeight + 2.0f * DailyTasksGap;
    GameObject& scroll = content.CreateChild("Scroll");
    RectTransform::Of(scroll).StretchToParent({0.0f, 30.0f}, {0.0f, -listTop});
    GameObject& viewport = scroll.CreateChild("Viewport");
    RectTransform::Of(viewport).StretchToParent();
    // Clips the panels to the viewport, so scrolled rows do not show over the bar above.
    viewport.AddComponent<platform::ui::RectMask>();
    GameObject& tasks = viewport.CreateChild("Tasks");
    auto& tasksRect = RectTransform::Of(tasks);
    // Anchors and pivot sit at the top centre, so the list grows downwards as rows are added and
    // its first row stays in place. The height starts at 0 because the size fitter sets it from
    // the rows.
    tasksRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    tasksRect.SetPivot({0.5f, 1.0f});
    tasksRect.SetSizeDelta({DailyTaskPanelView::Width, 0.0f});
    auto& layout = tasks.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    layout.SetSpacing(RowSpacing);
    tasks.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::ContentSizeFitter::FitMode::PreferredSize);
    auto& scrolling = scroll.AddComponent<platform::ui::ScrollRect>();
    scrolling.SetContent(&tasksRect);
    scrolling.SetViewport(&RectTransform::Of(viewport));
    scrolling.SetHorizontal(false);

    DailyTasksHammersView::Build(content, "Hammers");
    auto& hammers = RectTransform::Of(*content.FindChild("Hammers"));
    hammers.SetAnchors(top, top);
    // The centre of the bar: -(120 + 90 + 20 + 210 / 2) = -335.
    hammers.SetAnchoredPosition(
        {0.0f, -(DailyTasksTitleRow + DailyTasksDayRow + DailyTasksGap + DailyTasksHammersHeight / 2.0f)});
    DailyTasksCalendarView::Build(content, "Calendar");
    auto& calendar = RectTransform::Of(*content.FindChild("Calendar"));
    calendar.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    calendar.SetAnchoredPosition({60.0f, dayRowY});

    GameObject& tooltip = common::parts::Child(content, "CantClaimTooltip", {0.0f, 0.0f}, {560.0f, 110.0f});
    auto& tooltipImage = tooltip.AddComponent<platform::ui::Image>();
    // The tooltip lies over the panels, so it must let presses through to them.
    tooltipImage.SetRaycastTarget(false);
    common::ImageExtensions::SetSpriteByName(tooltipImage, "ui.panel.dark");
    GameObject& tooltipText = common::parts::Child(tooltip, "Text", {0.0f, 0.0f}, {530.0f, 96.0f});
    tooltipText.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    tooltipText.AddComponent<tobrins::common::UILocale>().Token = "DailyQuest_CantClaimReward";
    // Hidden until ShowCantClaimTaskRewardTooltip places and activates it.
    tooltip.SetActive(false);

    panels::ResourceMovementAnimation::Build(content, "HammersFlight");

    // The inactive parent keeps the template panel off the screen; UpdatePopup copies it into the
    // list.
    GameObject& templates = content.CreateChild("Templates");
    DailyTaskPanelView::Build(templates, "Panel");
    templates.SetActive(false);
    root.AddComponent<DailyTasksPopupProvider>();
}

DailyTasksPopupProvider::DailyTasksPopupProvider() = default;
DailyTasksPopupProvider::~DailyTasksPopupProvider() = default;

// These subscriptions last as long as the popup object. Those of the task panels are made in
// UpdatePopup instead, since panels come and go with each update.
void DailyTasksPopupProvider::PopupAwake() {
    if (auto* scroll =
            common::parts::ComponentAt<platform::ui::ScrollRect>(Owner(), "Content/Scroll").Get()) {
        scroll->OnValueChanged()
            .Subscribe([this](const platform::ui::Vector2&) { HandleScrolled(); })
            .AddTo(Owner());
    }
    CloseStream()
        .Subscribe([this](const platform::reactive::Unit&) { HideCantClaimTaskRewardTooltip(); })
        .AddTo(Owner());
    if (DailyTasksHammersView* hammers = Hammers()) {
        hammers->InfoButtonClick()
            .Subscribe([this](const std::string& chest) { infoClicked_.OnNext(chest); })
            .AddTo(Owner());
    }
}

// The tooltip wait is cancelled so that it returns without looking for the tooltip in an object
// that is going away. The base class cleans up last, after everything this class added.
void DailyTasksPopupProvider::OnDestroy() {
    hammerRewardPulse_.Kill();
    if (tooltipTimer_.has_value()) {
        tooltipTimer_->Cancel();
        tooltipTimer_.reset();
    }
    hammerRewardAnimator_.reset();
    BasePopupProvider::OnDestroy();
}

platform::reactive::Observable<std::string> DailyTasksPopupProvider::InfoButtonClicked() const {
    return infoClicked_.AsObservable();
}

// The popup's own info button, apart from InfoButtonClicked, which carries chest ids. Without the
// button the stream is empty, so a caller can subscribe without a check.
platform::reactive::Observable<platform::reactive::Unit> DailyTasksPopupProvider::PopupInfoClicked() const {
    auto* button = common::parts::ComponentAt<platform::ui::Button>(Owner(), "Content/InfoButton").Get();
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

DailyTasksHammersView* DailyTasksPopupProvider::Hammers() const {
    return common::parts::ComponentAt<DailyTasksHammersView>(Owner(), "Content/Hammers").Get();
}

DailyTasksCalendarView* DailyTasksPopupProvider::Calendar() const {
    return common::parts::ComponentAt<DailyTasksCalendarView>(Owner(), "Content/Calendar").Get();
}

// Both views hold a bubble that closes on an outside press, so both need the same pointer.
void DailyTasksPopupProvider::SetDependencies(platform::input::PointerDevice* pointer) {
    if (DailyTasksHammersView* hammers = Hammers()) {
        hammers->SetDependencies(pointer);
    }
    if (DailyTasksCalendarView* calendar = Calendar()) {
        calendar->SetDependencies(pointer);
    }
}

// Smaller keys come first: completed tasks, then started ones with some progress, then untouched
// ones, then those fully collected. Only the order of the numbers matters. A started task with a
// value of 3 gets key 2, and one with a value of 0 gets key 3.
std::int32_t DailyTasksPopupProvider::OrderKey(const DailyTaskPanelViewData& panel) {
    switch (panel.TaskState) {
        case DailyTaskState::Completed:
            return 1;
        case DailyTaskState::Started:
            return panel.CurrentValue > 0 ? 2 : 3;
        case DailyTaskState::AllRewardsCollected:
            return 5;
        case DailyTaskState::OnlyStandardRewardCollected:
            return std::numeric_limits<std::int32_t>::max();
    }
    return std::numeric_limits<std::int32_t>::max();
}

void DailyTasksPopupProvider::UpdatePopup(const DailyTasksViewData& data) {
    if (auto* countdown = common::parts::ComponentAt<window::TimeView>(Owner(), "Content/Countdown").Get()) {
        countdown->SetSecondsLeft(data.CountdownSeconds);
    }
    if (DailyTasksHammersView* hammers = Hammers()) {
        hammers->SetValue(data.Hammers);
    }
    if (auto* day = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Content/DayText").Get()) {
        day->SetParams({data.DayValue, DaysInWeek});
    }
    GameObject* tasks = Owner().FindChild("Content/Scroll/Viewport/Tasks");
    GameObject* prefab = Owner().FindChild("Content/Templates/Panel");
    // The countdown, bar and day text above are already updated at this point; without a list or a
    // template only the panels stay as they were.
    if (tasks == nullptr || prefab == nullptr) {
        return;
    }
    // The old panels go before new ones are made, and panels_ is cleared with them so that no type
    // leads to a panel of the previous update.
    for (GameObject* child : tasks->Children()) {
        platform::engine::Destroy(*child);
    }
    panels_.clear();
    std::vector<DailyTaskPanelViewData> ordered = data.TaskPanels;
    // The stable sort keeps tasks with equal keys in the order the data gave them, so rows do not
    // swap places between updates without a reason.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& left, const auto& right) { return OrderKey(left) < OrderKey(right); });
    for (const DailyTaskPanelViewData& panelData : ordered) {
        GameObject* made = platform::engine::Instantiate(*prefab, *tasks);
        DailyTaskPanelView* panel = made != nullptr ? made->GetComponent<DailyTaskPanelView>() : nullptr;
        if (panel == nullptr) {
            continue;
        }
        made->SetActive(true);
        // If the data holds a type twice, both panels are shown but the map keeps the later one,
        // which then serves claims and tooltips for that type.
        panels_.insert_or_assign(panelData.Type, platform::ui::ComponentRef<DailyTaskPanelView>(panel));
        panel->UpdatePanel(panelData);
        panel->ClaimClicked()
            .Subscribe([this](config::DailyTaskType type) { OnClaimClicked(type); })
            .AddTo(made->Disposables());
        panel->InfoButtonClicked()
            .Subscribe([this](const std::string& chest) { infoClicked_.OnNext(chest); })
            .AddTo(made->Disposables());
    }
}

// Gives the panels in their order on screen. The pointers are not owned and hold only until the
// next UpdatePopup, which destroys the panels.
std::vector<DailyTaskPanelView*> DailyTasksPopupProvider::Panels() const {
    std::vector<DailyTaskPanelView*> shown;
    GameObject* tasks = Owner().FindChild("Content/Scroll/Viewport/Tasks");
    if (tasks == nullptr) {
        return shown;
    }
    for (GameObject* child : tasks->Children()) {
        // A destroyed child may still be listed under its parent, so it is filtered out here.
        if (auto* panel = child->IsDestroyed() ? nullptr : child->GetComponent<DailyTaskPanelView>()) {
            shown.push_back(panel);
        }
    }
    return shown;
}

// Gives null for a type that has no panel in the latest update.
DailyTaskPanelView* DailyTasksPopupProvider::Panel(config::DailyTaskType type) const {
    const auto found = panels_.find(type);
    return found != panels_.end() ? found->second.Get() : nullptr;
}

void DailyTasksPopupProvider::OnClaimClicked(config::DailyTaskType type) {
    DailyTaskPanelView* panel = Panel(type);
    if (panel == nullptr) {
        return;
    }
    // Saved before the click is passed on: a subscriber may call UpdatePopup, which destroys this
    // panel, and UpdateHummerProgress needs the place later as the start of the flight.
    lastClaimedPosition_ = panel->Owner().GetTransform().Position();
    claimClicked_.OnNext(type);
}

// Blocks input for the whole sequence: the delay, then the bar and the flight side by side. The
// bar is started without waiting, so it is the flight that decides when this task ends.
platform::task::Task<> DailyTasksPopupProvider::UpdateHummerProgress(std::int32_t hammers) {
    SetIsPopupInteractive(false);
    const platform::task::CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        co_await platform::task::Delay(DelayBeforeStartingHammerAnimations, token);
        DailyTasksHammersView* bar = Hammers();
        if (bar != nullptr) {
            bar->AnimateProgressBar(static_cast<float>(hammers));
        }
        auto* flight =
            common::parts::ComponentAt<panels::ResourceMovementAnimation>(Owner(), "Content/HammersFlight")
                .Get();
        if (flight != nullptr && bar != nullptr) {
            // Before any claim there is no saved position, so the flight starts at the icon where
            // it also ends.
            const platform::engine::Vector3 from = lastClaimedPosition_.value_or(bar->HammersIconPosition());
            co_await flight->PlayResourceMovementAnimation(std::string(FlightState), hammers, from,
                                                           bar->HammersIconPosition());
        }
    } catch (const platform::task::OperationCanceledException&) {
        // The popup closed during the flight.
    } catch (...) {
        // The exception is logged and not passed on, so the popup still becomes interactive again
        // below.
        tobrins::common::ExceptionExtensions::LogTobrinsException(std::current_exception(),
                                                                  "Hammers Animation");
    }
    // After a cancellation the popup is being destroyed, so it is left untouched.
    if (!token.IsCancellationRequested()) {
        SetIsPopupInteractive(true);
    }
}

animation::Animator& DailyTasksPopupProvider::HammerRewardAnimator() {
    if (hammerRewardAnimator_ == nullptr) {
        hammerRewardAnimator_ =
            std::make_unique<animation::Animator>(HammerRewardController(HammerRewardIconAnimationDuration));
    }
    return *hammerRewardAnimator_;
}

platform::task::Task<> DailyTasksPopupProvider::PlayHammerRewardAnimation() {
    HammerRewardAnimator().SetTrigger(HammerRewardTrigger);
    if (GameObject* reward = Hammers() != nullptr ? Hammers()->Owner().FindChild("Reward") : nullptr) {
        namespace tween = platform::engine::tween;
        const double half = HammerRewardIconAnimationDuration / 2.0;
        // A pulse still running would change the same scale as the new one, so it is stopped
        // first.
        hammerRewardPulse_.Kill();
        hammerRewardPulse_ = tween::Sequence::Create();
        hammerRewardPulse_.Append(
            tween::Tweens::Scale(tween::LocalScaleOf(reward->GetTransform()), HammerRewardPulseScale, half)
                .SetEase(tween::Ease::OutBack));
        hammerRewardPulse_.Append(
            tween::Tweens::Scale(tween::LocalScaleOf(reward->GetTransform()), 1.0f, half));
        // Ties the pulse to the reward object, whose transform it changes.
        hammerRewardPulse_.SetLink(reward->OnDestroyAsObservable());
    }
    co_await platform::task::Delay(HammerRewardIconAnimationDuration, GetCancellationTokenOnDestroy());
}

// Needs a panel from the latest UpdatePopup; for an unknown type nothing happens, and a tooltip
// already shown stays where it is.
void DailyTasksPopupProvider::ShowCantClaimTaskRewardTooltip(config::DailyTaskType type) {
    DailyTaskPanelView* panel = Panel(type);
    GameObject* tooltip = Owner().FindChild("Content/CantClaimTooltip");
    if (panel == nullptr || tooltip == nullptr) {
        return;
    }
    if (tooltipTimer_.has_value()) {
        // Stops the wait of the previous showing, which would otherwise hide this one too early.
        tooltipTimer_->Cancel();
    }
    // A cancelled source stays cancelled, so each showing gets a new one.
    tooltipTimer_.emplace();
    // The offset is in the popup's own units: on a screen of any size it stands as far above the panel.
    const platform::ui::Canvas* canvas = RectTransform::Of(Owner()).RootCanvas();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    platform::engine::Vector3 at = panel->Owner().GetTransform().Position();
    // Positions here are in scaled units: an offset of 100 on a canvas with a scale factor of 1.5
    // becomes 150.
    at.y += CantClaimTaskRewardTooltipOffsetY * scale;
    tooltip->SetActive(true);
    tooltip->GetTransform().SetPosition(at);
    HideCantClaimTaskRewardTooltipWithDelay(tooltipTimer_->Token()).Forget();
}

platform::task::Task<> DailyTasksPopupProvider::HideCantClaimTaskRewardTooltipWithDelay(
    platform::task::CancellationToken token) {
    try {
        co_await platform::task::Delay(CantClaimTaskRewardTooltipHideDelay, token);
    } catch (const platform::task::OperationCanceledException&) {
        // A cancelled wait leaves the tooltip alone: either a newer showing has taken it over, or
        // the code that cancelled has dealt with it.
        co_return;
    }
    if (GameObject* tooltip = Owner().FindChild("Content/CantClaimTooltip")) {
        tooltip->SetActive(false);
    }
}

// Cancels the pending wait as well as hiding, so nothing is left to run after the tooltip is gone.
// It may be called with no tooltip shown.
void DailyTasksPopupProvider::HideCantClaimTaskRewardTooltip() {
    if (tooltipTimer_.has_value()) {
        tooltipTimer_->Cancel();
    }
    if (GameObject* tooltip = Owner().FindChild("Content/CantClaimTooltip")) {
        tooltip->SetActive(false);
    }
}

bool DailyTasksPopupProvider::IsTooltipShown() const {
    const GameObject* tooltip = Owner().FindChild("Content/CantClaimTooltip");
    return tooltip != nullptr && tooltip->ActiveSelf();
}

void DailyTasksPopupProvider::HandleScrolled() {
    const auto* scroll =
        common::parts::ComponentAt<platform::ui::ScrollRect>(Owner(), "Content/Scroll").Get();
    if (scroll == nullptr) {
        return;
    }
    const platform::ui::Vector2 velocity = scroll->Velocity();
    // Value changes at almost no speed do not count as scrolling, so they leave the tooltip up. A
    // velocity of (3, 4) has length 5 and hides it; (0.003, 0.004) has length 0.005 and does not.
    if (std::hypot(velocity.x, velocity.y) >= 0.01f) {
        HideCantClaimTaskRewardTooltip();
    }
}

}  // namespace tobrins::ui::popup::dailytasks
