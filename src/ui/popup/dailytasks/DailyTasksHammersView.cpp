/*
 * Builds and drives a bar that fills towards a threshold, with a reward beside it and a button
 * that toggles a bubble. SetValue writes a whole state at once and keeps it in value_;
 * AnimateProgressBar later starts from the fill on screen and aims at that stored state plus some
 * extra hammers, so SetValue has to come first for the animation to have a target. Child objects
 * are looked up by path on each use, and a missing child is skipped. Bind connects the bubble
 * once, whether Awake, SetDependencies or SetValue gets there first.
 */
#include "ui/popup/dailytasks/DailyTasksHammersView.h"

#include <algorithm>
#include <cmath>

#include "common/UILocale.h"
#include "field/view/Marker.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/reactive/Merge.h"
#include "platform/reactive/Unit.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/dailytasks/DailyTasksWeekRewardBubbleView.h"
#include "ui/popup/panels/BasicRewardView.h"

namespace tobrins::ui::popup::dailytasks {

using platform::engine::GameObject;

namespace {

namespace animation = platform::engine::animation;

// Built on the first call and then shared by all views. One string names the trigger, the state it
// leads to and the condition between them, so the three cannot drift apart. The any-state
// transition enters that state when the trigger is set, and the state's own transition to Idle has
// no condition, so nothing has to be reset by hand.
const animation::AnimatorController& HammersIconController() {
    static const animation::AnimatorController controller = [] {
        animation::AnimatorController made;
        made.name = "DailyTasksHammersIcon";
        const std::string trigger(DailyTasksHammersView::GetHammerTrigger);
        made.AddTrigger(trigger);
        made.AddClip({"DailyTasksHammersIconPulse", 0.3, false, {}});
        animation::AnimatorLayer& layer = made.AddLayer("Base");
        layer.states.push_back({"Idle", "", 1.0, {}, {}});
        layer.states.push_back(
            {trigger, "DailyTasksHammersIconPulse", 1.0, {{"Idle", {}, true, 1.0, false}}, {}});
        layer.anyStateTransitions.push_back(
            {trigger, {{animation::ConditionMode::If, trigger, 0.0f}}, false, 1.0, false});
        layer.defaultState = "Idle";
        return made;
    }();
    return controller;
}

// Pictures made here ignore raycasts, so they do not take presses meant for a button beneath them.
platform::ui::Image& HammersPicture(GameObject& parent, const char* name, platform::ui::Vector2 at,
                                    platform::ui::Vector2 size, const char* sprite) {
    auto& image = common::parts::Child(parent, name, at, size).AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    common::ImageExtensions::SetSpriteByName(image, sprite);
    return image;
}

tobrins::common::UILocale& HammersText(GameObject& parent, const char* name, platform::ui::Vector2 at,
                                       platform::ui::Vector2 size, const char* token) {
    GameObject& child = common::parts::Child(parent, name, at, size);
    child.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    auto& locale = child.AddComponent<tobrins::common::UILocale>();
    locale.Token = token;
    return locale;
}

}  // namespace

// Children are created from back to front: each background comes before what lies on it, and the
// week bubble comes last so that it covers the rest. The view component follows them all, because
// Bind looks the children up by path and does its work only once.
DailyTasksHammersView& DailyTasksHammersView::Build(GameObject& parent, const char* name) {
    GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {900.0f, 210.0f});
    HammersPicture(root, "Background", {0.0f, 0.0f}, {900.0f, 210.0f}, "ui.panel.slot");
    GameObject& button = common::parts::Child(root, "HammersButton", {-370.0f, 0.0f}, {130.0f, 130.0f});
    // This image is made without HammersPicture, which would turn off the raycasts that the button
    // needs to be pressed.
    auto& buttonImage = button.AddComponent<platform::ui::Image>();
    common::ImageExtensions::SetSpriteByName(buttonImage, "ui.panel.dark");
    button.AddComponent<platform::ui::Button>().SetTargetGraphic(&buttonImage);
    HammersPicture(button, "HammersIcon", {0.0f, 0.0f}, {110.0f, 110.0f}, "hammerIcon");
    HammersText(root, "RewardsProgress", {-60.0f, 60.0f}, {440.0f, 50.0f}, "DailyQuest_RewardsProgress");
    GameObject& bar = common::parts::Child(root, "ProgressBar", {-60.0f, -10.0f}, {440.0f, 50.0f});
    HammersPicture(bar, "Background", {0.0f, 0.0f}, {440.0f, 50.0f}, "ui.bar.background");
    auto& fill = common::parts::Child(bar, "Fill", {0.0f, 0.0f}, {440.0f, 50.0f})
                     .AddComponent<common::SlicedFilledImage>();
    fill.SetSprite(field::view::Marker::SpriteNamed("ui.bar.fill"));
    fill.SetRaycastTarget(false);
    // The fill has the full size of the bar; the share that shows is set by the fill amount alone.
    fill.SetFillAmount(0.0f);
    HammersText(bar, "HammersProgress", {0.0f, 0.0f}, {420.0f, 50.0f}, "DailyQuest_HammersProgress");
    panels::BasicRewardView::Build(root, "Reward");
    platform::ui::RectTransform::Of(*root.FindChild("Reward")).SetAnchoredPosition({320.0f, 0.0f});
    // Stands on the same spot as Reward, so at most one of the two may be active; SetValue
    // switches them as a pair.
    HammersPicture(root, "WeekRewardClaimedIcon", {320.0f, 0.0f}, {110.0f, 110.0f},
                   "storage_mini_game.checkmark")
        .Owner()
        .SetActive(false);
    GameObject& lock = common::parts::Child(root, "LockBubble", {-60.0f, -70.0f}, {440.0f, 50.0f});
    HammersPicture(lock, "Background", {0.0f, 0.0f}, {440.0f, 50.0f}, "ui.panel.dark");
    HammersPicture(lock, "Icon", {-190.0f, 0.0f}, {40.0f, 40.0f}, "ui.icon.lock");
    HammersText(lock, "Text", {20.0f, 0.0f}, {380.0f, 46.0f}, "DailyQuest_RewardLocked");
    lock.SetActive(false);
    DailyTasksWeekRewardBubbleView::Build(root, "WeekRewardBubble");
    platform::ui::RectTransform::Of(*root.FindChild("WeekRewardBubble"))
        .SetAnchoredPosition({-230.0f, -250.0f});
    return root.AddComponent<DailyTasksHammersView>();
}

// Constructors and destructor are defined in this file because the header only forward-declares
// Animator, and a unique_ptr needs the complete type to delete it.
DailyTasksHammersView::DailyTasksHammersView() = default;

// A copy keeps the template's timing and starts without its watch and animator.
DailyTasksHammersView::DailyTasksHammersView(const DailyTasksHammersView& other)
    : platform::engine::Behaviour(other), ProgressBarAnimationDuration(other.ProgressBarAnimationDuration) {}

DailyTasksHammersView::~DailyTasksHammersView() = default;

// The copy is also unbound and has no value, so it binds to the children of its own owner and not
// to those of the template.
std::unique_ptr<platform::engine::Behaviour> DailyTasksHammersView::Clone() const {
    return std::unique_ptr<DailyTasksHammersView>(new DailyTasksHammersView(*this));
}

void DailyTasksHammersView::Awake() {
    Bind();
}

void DailyTasksHammersView::Bind() {
    if (bound_) {
        return;
    }
    // The flag is set even if a child is missing, so children added after the first call are never
    // connected. Without it each caller would add one more click subscription, and two of them
    // would cancel each other out.
    bound_ = true;
    const std::weak_ptr<GameObject> bubble = common::parts::ObjectAt(Owner(), "WeekRewardBubble");
    common::parts::SetActive(bubble, false);
    bubble_.Setup(bubble, common::parts::ObjectAt(Owner(), "HammersButton"),
                  [this](platform::ui::Vector2 point) { return IsOutsideWeekBubble(point); });
    if (auto* button = common::parts::ComponentAt<platform::ui::Button>(Owner(), "HammersButton").Get()) {
        button->OnClick()
            .Subscribe([this](const platform::reactive::Unit&) { bubble_.Toggle(); })
            .AddTo(Owner());
    }
}

void DailyTasksHammersView::OnDestroy() {
    bubble_.Dispose();
    iconAnimator_.reset();
}

void DailyTasksHammersView::SetDependencies(platform::input::PointerDevice* pointer) {
    Bind();
    bubble_.SetPointer(pointer);
}

// Measures in the bubble's local space, so its position and scale on screen do not matter. A
// missing bubble gives false, which means no press is treated as a reason to close. With a local
// rect from -100 to 100 across, -100 is inside and 100 is outside.
bool DailyTasksHammersView::IsOutsideWeekBubble(platform::ui::Vector2 screenPoint) const {
    GameObject* bubble = Owner().FindChild("WeekRewardBubble");
    if (bubble == nullptr) {
        return false;
    }
    const auto& rect = platform::ui::RectTransform::Of(*bubble);
    const std::optional<platform::ui::Vector2> local = rect.ScreenPointToLocal(screenPoint);
    if (!local.has_value()) {
        return false;
    }
    // The left and bottom edges belong to the bubble, the right and top ones do not.
    const platform::ui::Rect area = rect.LocalRect();
    return local->x < area.x || local->y < area.y || local->x >= area.x + area.width ||
           local->y >= area.y + area.height;
}

DailyTasksWeekRewardBubbleView* DailyTasksHammersView::WeekRewardBubble() const {
    return common::parts::ComponentAt<DailyTasksWeekRewardBubbleView>(Owner(), "WeekRewardBubble").Get();
}

void DailyTasksHammersView::SetHammersText(std::int32_t hammers, std::int32_t threshold) {
    if (auto* text =
            common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "ProgressBar/HammersProgress")
                .Get()) {
        text->SetParams({hammers, threshold});
    }
}

void DailyTasksHammersView::SetFill(float value) {
    if (auto* fill =
            common::parts::ComponentAt<common::SlicedFilledImage>(Owner(), "ProgressBar/Fill").Get()) {
        fill->SetFillAmount(value);
    }
}

// A missing bar reads as empty, so an animation would start from 0.
float DailyTasksHammersView::FillAmount() const {
    auto* fill = common::parts::ComponentAt<common::SlicedFilledImage>(Owner(), "ProgressBar/Fill").Get();
    return fill != nullptr ? fill->FillAmount() : 0.0f;
}

// Applies the state immediately, without animation.
void DailyTasksHammersView::SetValue(const ViewData& value) {
    Bind();
    SetHammersText(value.DayProgress.first, value.DayProgress.second);
    // The remainder keeps the number below 7: day index 9 gives 9 % 7 = 2. A finished week shows 7
    // of 7 instead, whatever the index.
    const std::int32_t number =
        value.WeekRewardClaimed ? WeekRewardsCount : value.DayIndex % WeekRewardsCount;
    if (auto* rewards =
            common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "RewardsProgress").Get()) {
        rewards->SetParams({number, WeekRewardsCount});
    }
    if (auto* reward = common::parts::ComponentAt<panels::BasicRewardView>(Owner(), "Reward").Get()) {
        reward->SetValue(value.DayReward);
    }
    // The casts keep the fraction that integer division would drop: 3 of 8 gives 0.375, not 0. A
    // threshold of 0 gives an empty bar and avoids the division.
    SetFill(value.DayProgress.second != 0
                ? static_cast<float>(value.DayProgress.first) / static_cast<float>(value.DayProgress.second)
                : 0.0f);
    if (DailyTasksWeekRewardBubbleView* bubble = WeekRewardBubble()) {
        bubble->SetValue(value.WeekRewardBubble);
    }
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "LockBubble"), value.IsRewardLocked);
    // Kept for AnimateProgressBar and RunProgressBar, which take their progress and threshold from
    // here.
    value_ = value;
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "Reward"), !value.WeekRewardClaimed);
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "WeekRewardClaimedIcon"),
                             value.WeekRewardClaimed);
}

// Falls back to the position of the view itself, so a caller gets a usable point even without the
// icon.
platform::engine::Vector3 DailyTasksHammersView::HammersIconPosition() const {
    GameObject* icon = Owner().FindChild("HammersButton/HammersIcon");
    return icon != nullptr ? icon->GetTransform().Position() : Owner().GetTransform().Position();
}

// The sources are looked up when this is called, not when a click arrives, so both children must
// exist by then. A missing one contributes an empty stream and the other still works.
platform::reactive::Observable<std::string> DailyTasksHammersView::InfoButtonClick() const {
    auto* reward = common::parts::ComponentAt<panels::BasicRewardView>(Owner(), "Reward").Get();
    DailyTasksWeekRewardBubbleView* bubble = WeekRewardBubble();
    return platform::reactive::Merge(
        reward != nullptr ? reward->InfoButtonClicked() : platform::reactive::Observable<std::string>{},
        bubble != nullptr ? bubble->InfoButtonClick() : platform::reactive::Observable<std::string>{});
}

// Created on first use; OnDestroy drops it.
animation::Animator& DailyTasksHammersView::IconAnimator() {
    if (iconAnimator_ == nullptr) {
        iconAnimator_ = std::make_unique<animation::Animator>(HammersIconController());
    }
    return *iconAnimator_;
}

// The target counts from the stored progress, not from the visible fill. With a stored 2 of 8 and
// 4 hammers it is (2 + 4) / 8 = 0.75; with 6 of 8 and 4 hammers it is 1.25. Without a stored
// value, or with a threshold of 0, the bar runs to 0.
void DailyTasksHammersView::AnimateProgressBar(float hammers) {
    const std::pair<std::int32_t, std::int32_t> progress = value_ ? value_->DayProgress : std::pair{0, 0};
    const double to = progress.second != 0
                          ? (static_cast<double>(progress.first) + static_cast<double>(hammers)) /
                                static_cast<double>(progress.second)
                          : 0.0;
    RunProgressBar(FillAmount(), to).Forget();
    IconAnimator().SetTrigger(GetHammerTrigger);
}

platform::task::Task<> DailyTasksHammersView::RunProgressBar(double from, double to) {
    // Read once, so the count keeps the same threshold through the whole run.
    const std::int32_t threshold = value_ ? value_->DayProgress.second : 0;
    const platform::task::CancellationToken token = GetCancellationTokenOnDestroy();
    const auto step = [this, from, to, threshold](double share) {
        // The last step takes the target itself and not an interpolated value, so no rounding is
        // left at the end. From 0.25 to 0.75 with a threshold of 8, a share of 0.5 gives 0.5 and
        // the count shows 4.
        const double value = share >= 1.0 ? to : from + (to - from) * share;
        SetHammersText(static_cast<std::int32_t>(std::trunc(static_cast<double>(threshold) * value)),
                       threshold);
        SetFill(static_cast<float>(value));
    };
    try {
        double elapsed = 0.0;
        while (elapsed < ProgressBarAnimationDuration) {
            co_await platform::task::NextFrame(token);
            // Capping the time makes the last share exactly 1. With a duration of 1.0 and frames
            // of 0.4 the shares are 0.4, 0.8 and 1.0, not 1.2.
            elapsed = std::min(ProgressBarAnimationDuration,
                               elapsed + platform::time::FrameClock::Current().DeltaTime());
            step(elapsed / ProgressBarAnimationDuration);
        }
        // With a duration of 0 or less the loop never runs, so the bar jumps to its target here
        // without a division by zero.
        if (ProgressBarAnimationDuration <= 0.0) {
            step(1.0);
        }
    } catch (const platform::task::OperationCanceledException&) {
        // The view is gone, and its bar with it.
    }
}

}  // namespace tobrins::ui::popup::dailytasks
