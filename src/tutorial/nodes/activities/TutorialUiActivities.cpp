#include "tutorial/nodes/activities/TutorialUiActivities.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "tutorial/graph/TutorialError.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/nodes/activities/TutorialFinderExtensions.h"

namespace tobrins::tutorial {
namespace {

template <typename T>
T& Required(T* component, const char* what) {
    if (component == nullptr) {
        throw TutorialError(std::string("The found object has no ") + what + ".");
    }
    return *component;
}

}  // namespace

ClickButtonActivity::ClickButtonActivity(std::shared_ptr<const ClickButtonActivityData> data)
    : TutorialActivity(std::move(data)) {}

void ClickButtonActivity::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObject<SceneObjectFinder>(Data().Finder);
}

void ClickButtonActivity::Initialize() {
    platform::engine::GameObject* object = finder_ != nullptr ? finder_->Get() : nullptr;
    if (object == nullptr) {
        return;
    }
    Required(object->GetComponent<platform::ui::Button>(), "button").InvokeClick();
}

ScrollToValueActivity::ScrollToValueActivity(std::shared_ptr<const ScrollToValueActivityData> data)
    : TutorialActivity(std::move(data)) {}

void ScrollToValueActivity::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObject<SceneObjectFinder>(Data().Finder);
}

void ScrollToValueActivity::Initialize() {
    if (finder_ == nullptr) {
        return;
    }
    platform::ui::ScrollRect& scroll =
        Required(TutorialFinderExtensions::GetComponent<platform::ui::ScrollRect>(*finder_), "scroll view");
    namespace tween = platform::engine::tween;
    tween::Tweens::To(tween::TweenTarget<float>{
                          [&scroll] { return scroll.VerticalNormalizedPosition(); },
                          [&scroll](const float& value) { scroll.SetVerticalNormalizedPosition(value); }},
                      Data().Value, ScrollSeconds)
        .SetLink(scroll.Owner().GetCancellationTokenOnDestroy());
}

UiScrollLockActivity::UiScrollLockActivity(std::shared_ptr<const UiScrollLockActivityData> data)
    : TutorialActivity(std::move(data)) {}

void UiScrollLockActivity::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObject<SceneObjectFinder>(Data().Finder);
}

void UiScrollLockActivity::Initialize() {
    if (finder_ == nullptr) {
        return;
    }
    platform::ui::ScrollRect& scroll =
        Required(TutorialFinderExtensions::GetComponent<platform::ui::ScrollRect>(*finder_), "scroll view");
    // A start again before an end keeps the state from before the first.
    if (!wasEnabled_.has_value()) {
        wasEnabled_ = scroll.Enabled();
    }
    scroll.SetEnabled(false);
}

void UiScrollLockActivity::Dispose() {
    if (finder_ == nullptr || !wasEnabled_.has_value()) {
        return;
    }
    const bool enabled = *wasEnabled_;
    wasEnabled_.reset();
    Required(TutorialFinderExtensions::GetComponent<platform::ui::ScrollRect>(*finder_), "scroll view")
        .SetEnabled(enabled);
}

LimitDropActivity::LimitDropActivity(std::shared_ptr<const LimitDropActivityData> data,
                                     ITutorialDropCell& drop, ITutorialDropCell& drag)
    : TutorialActivity(std::move(data)), drop_(drop), drag_(drag) {}

void LimitDropActivity::Initialize() {
    drop_.SetTutorialDropPosition(Data().GridPosition);
    drag_.SetTutorialDropPosition(Data().GridPosition);
}

void LimitDropActivity::Dispose() {
    drop_.SetTutorialDropPosition(std::nullopt);
    drag_.SetTutorialDropPosition(std::nullopt);
}

CameraScrollBlockActivity::CameraScrollBlockActivity(
    std::shared_ptr<const CameraScrollBlockActivityData> data, ITutorialCameraScroll& scroll)
    : TutorialActivity(std::move(data)), scroll_(scroll) {}

void CameraScrollBlockActivity::Initialize() {
    if (scroll_.IsActive() == Data().ScrollUnlocked) {
        return;
    }
    scroll_.StopMovement();
    scroll_.SetActive(Data().ScrollUnlocked);
}

InputLockAdventureActivity::InputLockAdventureActivity(
    std::shared_ptr<const InputLockAdventureActivityData> data, ITutorialClickSwitch& clicks)
    : TutorialActivity(std::move(data)), clicks_(clicks) {}

void InputLockAdventureActivity::Initialize() {
    clicks_.SetEnabled(Data().AdventureClickUnlocked);
}

}  // namespace tobrins::tutorial
