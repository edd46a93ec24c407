/*
 * Carries out the tutorial steps that limit or drive the player's input: UI touches, field taps
 * and drags, drops, scrolling and button presses. Activities that need a scene object or entity
 * resolve their finder in Link, so Link has to run before Initialize, which asks the finder for
 * its current result. Steps that hold something only for their own length undo it in Dispose,
 * while the plain switches have no Dispose here and keep their last value. A found object of the
 * wrong kind ends in a TutorialError.
 */
#include "tutorial/nodes/activities/TutorialUiActivities.h"

#include <utility>

#include "field/Entity.h"
#include "field/IClickableEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "tutorial/graph/TutorialError.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/nodes/activities/TutorialFinderExtensions.h"
#include "tutorial/view/TutorialInputBlocker.h"

namespace tobrins::tutorial {
namespace {

// Turns a missing component into an error that names it: with "button" the message reads "The
// found object has no button." Callers can then use the result as a reference without a null
// check.
template <typename T>
T& Required(T* component, const char* what) {
    if (component == nullptr) {
        throw TutorialError(std::string("The found object has no ") + what + ".");
    }
    return *component;
}

}  // namespace

// The listener is held weakly, so this activity does not keep it alive. Passing none and a
// listener destroyed later look the same in Initialize: lock() gives null and only the entry list
// is left alone.
InputLockActivity::InputLockActivity(std::shared_ptr<const InputLockActivityData> data,
                                     TutorialInputBlocker& blocker,
                                     platform::engine::GameObject* inputListener,
                                     ITutorialClickSwitch& clicks, ITutorialClickSwitch& drags)
    : TutorialActivity(std::move(data)),
      blocker_(blocker),
      inputListener_(inputListener != nullptr ? inputListener->Weak()
                                              : std::weak_ptr<platform::engine::GameObject>{}),
      clicks_(clicks),
      drags_(drags) {}

void InputLockActivity::Initialize() {
    InputBlockerState& state = blocker_.State();
    const std::shared_ptr<platform::engine::GameObject> listener = inputListener_.lock();
    if (Data().UiUnlocked) {
        state.IsInputLimited = false;
        if (listener != nullptr) {
            state.Remove(*listener);
        }
    } else {
        state.IsInputLimited = true;
        if (listener != nullptr) {
            state.Add(*listener);
        }
    }
    // Taps and drags follow their own flags, whatever UiUnlocked says: a record can limit the UI
    // and still leave field taps on.
    clicks_.SetEnabled(Data().ClickUnlocked);
    drags_.SetEnabled(Data().DragUnlocked);
}

ElementAccessActivity::ElementAccessActivity(std::shared_ptr<const ElementAccessActivityData> data,
                                             TutorialInputBlocker& blocker)
    : TutorialActivity(std::move(data)), blocker_(blocker) {}

// Both lookups use the same port, once for each kind of finder. Initialize checks each pointer on
// its own, so either may be null.
void ElementAccessActivity::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObjectOrDefault<SceneObjectFinder>(Data().Finder);
    listFinder_ = nodes.GetTutorialObjectOrDefault<SceneObjectListFinder>(Data().Finder);
}

void ElementAccessActivity::Initialize() {
    // A start again before an end gives the earlier entries back first.
    Dispose();
    // Everything is collected before the first entry is added, so a finder that throws leaves no
    // new entries behind.
    std::vector<platform::engine::GameObject*> objects;
    if (finder_ != nullptr) {
        objects.push_back(finder_->Get());
    }
    if (listFinder_ != nullptr) {
        const std::vector<platform::engine::GameObject*> listed = listFinder_->Get();
        objects.insert(objects.end(), listed.begin(), listed.end());
    }
    InputBlockerState& state = blocker_.State();
    for (platform::engine::GameObject* object : objects) {
        if (object == nullptr) {
            continue;
        }
        state.Add(*object);
        // One handle is recorded for each Add, so the counts match even with repeats: a list of A,
        // null, A adds two entries and records two handles, and Dispose then removes two.
        granted_.push_back(object->Weak());
    }
}

void ElementAccessActivity::Dispose() {
    InputBlockerState& state = blocker_.State();
    for (const std::weak_ptr<platform::engine::GameObject>& object : granted_) {
        // Removal goes by the weak handle and not by the object, so it can be asked for even after
        // the object has been destroyed.
        state.RemoveEntry(object);
    }
    // Emptying the list makes a second Dispose do nothing, which also lets Initialize call it on a
    // first start.
    granted_.clear();
}

LimitClickActivity::LimitClickActivity(std::shared_ptr<const LimitClickActivityData> data,
                                       ITutorialClickFilter& clicks)
    : TutorialActivity(std::move(data)), clicks_(clicks) {}

void LimitClickActivity::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObject<EntityResultFinder>(Data().Finder);
}

void LimitClickActivity::Initialize() {
    // A missing finder and a finder without a result both give null, which passes the check below
    // and reaches SetFilter as no filter.
    std::shared_ptr<field::Entity> entity = finder_ != nullptr ? finder_->Get() : nullptr;
    if (entity != nullptr && dynamic_cast<const field::IClickableEntity*>(entity.get()) == nullptr) {
        // A filter no tap can hit would leave the field without taps for the step.
        clicks_.SetFilter(nullptr);
        throw TutorialError("The found entity cannot be tapped.");
    }
    clicks_.SetFilter(std::move(entity));
}

void LimitClickActivity::Dispose() {
    clicks_.SetFilter(nullptr);
}

ShopScrollToActivity::ShopScrollToActivity(std::shared_ptr<const ShopScrollToActivityData> data,
                                           ITutorialShop& shop)
    : TutorialActivity(std::move(data)), shop_(shop) {}

void ShopScrollToActivity::Initialize() {
    shop_.ScrollOpenShopTo(Data().ShopCategory);
}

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
    // Finding no object returns quietly above, but an object found without a button throws.
    Required(object->GetComponent<platform::ui::Button>(), "button").InvokeClick();
}

ScrollToValueActivity::ScrollToValueActivity(std::shared_ptr<const ScrollToValueActivityData> data)
    : TutorialActivity(std::move(data)) {}

void ScrollToValueActivity::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObject<SceneObjectFinder>(Data().Finder);
}

void ScrollToValueActivity::Initialize() {
    // Only a missing finder is skipped. Once there is one, a lookup that gives no scroll view
    // throws.
    if (finder_ == nullptr) {
        return;
    }
    platform::ui::ScrollRect& scroll =
        Required(TutorialFinderExtensions::GetComponent<platform::ui::ScrollRect>(*finder_), "scroll view");
    namespace tween = platform::engine::tween;
    // The tween outlives this call, and both lambdas refer to the scroll view itself. The link to
    // its owner's destruction ends the tween before they could touch a destroyed view. There is no
    // Dispose here, so the end of the step does not cut the scroll short.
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
        // For a list that was enabled, the first start stores true. A second start would read
        // false, the lock's own doing, and storing that would leave the list locked after Dispose.
        wasEnabled_ = scroll.Enabled();
    }
    scroll.SetEnabled(false);
}

void UiScrollLockActivity::Dispose() {
    if (finder_ == nullptr || !wasEnabled_.has_value()) {
        return;
    }
    const bool enabled = *wasEnabled_;
    // Emptied before the lookup, which can throw. The stored state is used up either way, so a
    // repeated Dispose returns early and the next start records afresh.
    wasEnabled_.reset();
    Required(TutorialFinderExtensions::GetComponent<platform::ui::ScrollRect>(*finder_), "scroll view")
        .SetEnabled(enabled);
}

LimitDropActivity::LimitDropActivity(std::shared_ptr<const LimitDropActivityData> data,
                                     ITutorialDropCell& drop, ITutorialDropCell& drag)
    : TutorialActivity(std::move(data)), drop_(drop), drag_(drag) {}

void LimitDropActivity::Initialize() {
    // Both receivers get the same cell, so the drop that is accepted and the cell the drag marks
    // agree. Dispose has to clear both for the same reason.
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
    // When scrolling is already in the wanted state nothing is touched: with scrolling active and
    // ScrollUnlocked true, a running glide goes on. Only a real change reaches StopMovement.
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
