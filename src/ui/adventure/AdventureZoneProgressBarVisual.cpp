/*
 * Builds and drives the progress bar that counts a zone's excavated cells. Build makes the object
 * tree once for the template, and cloned copies have their part pointers redirected by OnCloned.
 * Initialize places a bar and fills in its numbers, state and title; later changes come through
 * UpdateExcavatedObjects and SetState. The animator only tracks which state is playing and how far
 * it has got, and Update turns that into alpha and scale each time it runs. Deactivate outlasts
 * the closing clip before it switches the object off.
 */
#include "ui/adventure/AdventureZoneProgressBarVisual.h"

#include <algorithm>
#include <string>

#include "common/Locale.h"
#include "common/UILocale.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::adventure {
namespace {

namespace animation = platform::engine::animation;
using tobrins::adventure::AdventureEntityState;

// Must stay shorter than DeactivateSeconds: the clip takes 1 second and the bar is hidden after 2,
// which leaves room for the fade to finish.
constexpr double ZoneBarOpenClipSeconds = 1.0;
constexpr float ZoneBarOpenGrowth = 0.15f;

// Makes a centred label whose text comes from a UILocale token; the callers later supply the shown
// value through SetParams. Raycasts are off so that the label does not take taps.
platform::engine::GameObject& ZoneBarText(platform::engine::GameObject& parent, const char* name,
                                          platform::ui::Vector2 position, platform::ui::Vector2 size,
                                          float fontSize, std::string_view token) {
    platform::engine::GameObject& object = common::parts::Child(parent, name, position, size);
    auto& text = object.AddComponent<platform::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    object.AddComponent<tobrins::common::UILocale>().Token = std::string(token);
    return object;
}

}  // namespace

// Written out because the animator is held by a unique_ptr and cannot be copied. The copy starts
// without one and gets its own from EnsureAnimator, so clones never share an animation state.
AdventureZoneProgressBarVisual::AdventureZoneProgressBarVisual(const AdventureZoneProgressBarVisual& other)
    : Behaviour(other),
      _unlockText(other._unlockText),
      _progressBar(other._progressBar),
      _icon(other._icon),
      _title(other._title),
      _unlockValue(other._unlockValue) {}

AdventureZoneProgressBarVisual::~AdventureZoneProgressBarVisual() = default;

std::unique_ptr<platform::engine::Behaviour> AdventureZoneProgressBarVisual::Clone() const {
    return std::make_unique<AdventureZoneProgressBarVisual>(*this);
}

// After the copy the four pointers still refer to the source's parts; without this mapping a
// cloned bar would write its count and title into the template. A new part pointer has to be added
// both here and in the copy constructor.
void AdventureZoneProgressBarVisual::OnCloned(const platform::engine::CloneMap& map) {
    _unlockText = map.Map(_unlockText);
    _progressBar = map.Map(_progressBar);
    _icon = map.Map(_icon);
    _title = map.Map(_title);
}

// The component is added last, once its parts exist, and keeps plain pointers to them; the objects
// themselves belong to the tree under root.
AdventureZoneProgressBarVisual& AdventureZoneProgressBarVisual::Build(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).SetSizeDelta({360.0f, 120.0f});
    root.AddComponent<platform::ui::CanvasGroup>();
    platform::engine::GameObject& title =
        ZoneBarText(root, "Title", {0.0f, 36.0f}, {360.0f, 44.0f}, 30.0f, TitleToken);
    platform::engine::GameObject& icon =
        common::parts::Child(root, "Icon", {-150.0f, -20.0f}, {56.0f, 56.0f});
    icon.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    platform::engine::GameObject& bar = common::parts::Child(root, "Bar", {20.0f, -20.0f}, {280.0f, 36.0f});
    bar.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    platform::engine::GameObject& fill = bar.CreateChild("Fill");
    platform::ui::RectTransform::Of(fill).StretchToParent();
    auto& filled = fill.AddComponent<common::SlicedFilledImage>();
    filled.SetRaycastTarget(false);
    // Empty until UpdateExcavatedObjects sets the real share.
    filled.SetFillAmount(0.0f);
    platform::engine::GameObject& unlockText =
        ZoneBarText(bar, "UnlockText", {0.0f, 0.0f}, {280.0f, 36.0f}, 26.0f, UnlockTextToken);
    auto& view = root.AddComponent<AdventureZoneProgressBarVisual>();
    view._title = &title;
    view._icon = &icon;
    view._progressBar = &fill;
    view._unlockText = &unlockText;
    return view;
}

// The normal state names no clip, while the closing state names the one second clip, whose
// progress Update reads. The state names must match the constants passed to Play and IsName.
animation::AnimatorController AdventureZoneProgressBarVisual::DefaultAnimator() {
    animation::AnimatorController controller;
    controller.name = "AdventureZoneProgressBar";
    controller.AddClip({"AdventureZoneBarOpen", ZoneBarOpenClipSeconds, false, {}});
    animation::AnimatorLayer& layer = controller.AddLayer("Base");
    layer.states.push_back({std::string(NormalAnimation), "", 1.0, {}, {}});
    layer.states.push_back({std::string(CloseAnimation), "AdventureZoneBarOpen", 1.0, {}, {}});
    layer.defaultState = std::string(NormalAnimation);
    return controller;
}

void AdventureZoneProgressBarVisual::Awake() {
    EnsureAnimator();
}

// Activate and Deactivate call this too, so they work even if Awake has not run yet; an existing
// animator is kept along with its current state.
void AdventureZoneProgressBarVisual::EnsureAnimator() {
    if (_animator == nullptr) {
        _animator = std::make_unique<animation::Animator>(DefaultAnimator());
    }
}

void AdventureZoneProgressBarVisual::Initialize(float anchoredX, float anchoredY,
                                                AdventureEntityState gateState, std::uint64_t unlockValue,
                                                std::uint64_t excavatedCount, const std::string& titleKey) {
    RectTransform().SetAnchoredPosition({anchoredX, anchoredY});
    // Set before the count is applied, because UpdateExcavatedObjects divides by it and prints it.
    _unlockValue = unlockValue;
    UpdateExcavatedObjects(excavatedCount);
    SetState(gateState);
    if (tobrins::common::UILocale* title = Title()) {
        const tobrins::common::Locale* locale = tobrins::common::UILocale::CurrentLocale();
        // With no current locale the raw key is shown instead of a translated name.
        title->SetParams({locale != nullptr ? locale->GetLocale(titleKey) : titleKey});
    }
}

// With 12 needed, a count of 3 shows "3/12" and fills 0.25 of the bar. A count of 15 shows
// "15/12", but the fill stops at 1. Either part may be missing, and the other is still updated.
void AdventureZoneProgressBarVisual::UpdateExcavatedObjects(std::uint64_t count) {
    if (tobrins::common::UILocale* text = UnlockText()) {
        text->SetParams({std::to_string(count) + "/" + std::to_string(_unlockValue)});
    }
    if (common::SlicedFilledImage* bar = ProgressBar()) {
        // A zone that needs nothing counts as full, which also avoids dividing by zero.
        const float fill = _unlockValue == 0
                               ? 1.0f
                               : std::min(1.0f, static_cast<float>(count) / static_cast<float>(_unlockValue));
        bar->SetFillAmount(fill);
    }
}

void AdventureZoneProgressBarVisual::SetState(AdventureEntityState gateState) {
    if (gateState == AdventureEntityState::Unlocked) {
        // Nobody waits for this task, so it is detached; Deactivate handles its own cancellation
        // for that reason.
        Deactivate().Forget();
    } else if (gateState == AdventureEntityState::Locked) {
        Activate();
    }
}

void AdventureZoneProgressBarVisual::Activate() {
    // The object may have been switched off by an earlier Deactivate. Going back to the normal
    // state also makes the next Update restore full alpha and a scale of 1.
    Owner().SetActive(true);
    EnsureAnimator();
    _animator->Play(NormalAnimation);
}

platform::task::Task<> AdventureZoneProgressBarVisual::Deactivate() {
    EnsureAnimator();
    _animator->Play(CloseAnimation);
    try {
        // The token ties the wait to this component's lifetime. If it is destroyed meanwhile, the
        // coroutine leaves through the catch and never reaches Owner() below.
        co_await platform::task::Delay(DeactivateSeconds, GetCancellationTokenOnDestroy());
    } catch (const platform::task::OperationCanceledException&) {
        co_return;
    }
    Owner().SetActive(false);
}

platform::ui::RectTransform& AdventureZoneProgressBarVisual::RectTransform() const {
    return platform::ui::RectTransform::Of(Owner());
}

// Null when the part or its component is missing, as with the two getters below, so callers check
// before use.
common::SlicedFilledImage* AdventureZoneProgressBarVisual::ProgressBar() const {
    return _progressBar != nullptr ? _progressBar->GetComponent<common::SlicedFilledImage>() : nullptr;
}

tobrins::common::UILocale* AdventureZoneProgressBarVisual::UnlockText() const {
    return _unlockText != nullptr ? _unlockText->GetComponent<tobrins::common::UILocale>() : nullptr;
}

tobrins::common::UILocale* AdventureZoneProgressBarVisual::Title() const {
    return _title != nullptr ? _title->GetComponent<tobrins::common::UILocale>() : nullptr;
}

void AdventureZoneProgressBarVisual::Update() {
    if (_animator == nullptr || _animator->LayerCount() == 0) {
        return;
    }
    // The opening of the region fades the bar out and lifts it a little.
    const platform::engine::animation::AnimatorStateInfo state = _animator->GetCurrentAnimatorStateInfo(0);
    // The normalized time can run past 1 once the clip has ended, so it is clamped; in any other
    // state the value is 0. Halfway through, at 0.5, alpha is 0.5 and the scale is 1.075.
    const float closing = state.IsName(CloseAnimation)
                              ? std::clamp(static_cast<float>(state.normalizedTime), 0.0f, 1.0f)
                              : 0.0f;
    if (auto* group = Owner().GetComponent<platform::ui::CanvasGroup>()) {
        group->SetAlpha(1.0f - closing);
    }
    const float scale = 1.0f + ZoneBarOpenGrowth * closing;
    GetTransform().localScale = {scale, scale, 1.0f};
}

void AdventureZoneProgressBarVisual::OnDestroy() {
    // Update returns early once the animator is gone.
    _animator.reset();
}

}  // namespace tobrins::ui::adventure
