/*
 * Shows a lock picture and plays its opening through a small animator state machine.
 * PlayUnlockedAnimation fires the trigger, Update turns the open state's progress into growth and
 * fading, and the clip's event ends in OnEndOpenLock, which hides the object and restores its
 * look. The animator holds only timing and states; scale and opacity are written here. Update
 * reads the animator's state and does not step it.
 */
#include "ui/adventure/AdventureLockElement.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/ISpriteProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/adventure/AdventureSortingOrder.h"

namespace tobrins::ui::adventure {
namespace {

namespace animation = platform::engine::animation;

constexpr double EndEventLeadSeconds = 1.0 / 60.0;
// How much the lock grows while it opens and fades, before it goes.
constexpr float LockOpenGrowth = 0.3f;

}  // namespace

// Neither the animator nor its handler is copied: the handler calls back into the source's this. A
// clone builds its own pair through EnsureAnimator.
AdventureLockElement::AdventureLockElement(const AdventureLockElement& other) : Behaviour(other) {}

AdventureLockElement::~AdventureLockElement() = default;

std::unique_ptr<platform::engine::Behaviour> AdventureLockElement::Clone() const {
    return std::make_unique<AdventureLockElement>(*this);
}

AdventureLockElement& AdventureLockElement::Build(platform::engine::GameObject& root,
                                                  const tobrins::common::ISpriteProvider* sprites) {
    auto& renderer = root.AddComponent<platform::world::SpriteRenderer>();
    if (sprites != nullptr) {
        if (auto sprite = sprites->GetSpriteByKey(SpriteName)) {
            renderer.SetSprite(std::move(*sprite));
        }
    }
    renderer.SetSortingOrder(AdventureSortingOrder::Lock);
    return root.AddComponent<AdventureLockElement>();
}

// Builds three states: idle goes to open on the trigger, open goes to opened when its clip ends,
// and opened goes back to open on the trigger, so a lock shown again can be opened again. With the
// 0.6 s clip the end event sits at about 0.583 s.
animation::AnimatorController AdventureLockElement::DefaultAnimator() {
    animation::AnimatorController controller;
    controller.name = "AdventureLockElement";
    controller.AddTrigger(std::string(OpenTrigger));
    // The end event sits a frame before the clip's end: a step that lands within the animator's
    // tolerance of the end leaves the state at once, before an event at the very end is reached.
    controller.AddClip({"AdventureLockOpen",
                        OpenClipSeconds,
                        false,
                        {{OpenClipSeconds - EndEventLeadSeconds, std::string(EndOpenEvent)}}});
    animation::AnimatorLayer& layer = controller.AddLayer("Base");
    animation::AnimatorState idle{std::string(IdleState), "", 1.0, {}, {}};
    idle.transitions.push_back({std::string(OpenState),
                                {{animation::ConditionMode::If, std::string(OpenTrigger), 0.0f}},
                                false,
                                1.0,
                                false});
    animation::AnimatorState open{std::string(OpenState), "AdventureLockOpen", 1.0, {}, {}};
    // No condition is listed, so the end of the clip alone moves the state on.
    open.transitions.push_back({std::string(OpenedState), {}, true, 1.0, false});
    animation::AnimatorState opened{std::string(OpenedState), "", 1.0, {}, {}};
    opened.transitions.push_back({std::string(OpenState),
                                  {{animation::ConditionMode::If, std::string(OpenTrigger), 0.0f}},
                                  false,
                                  1.0,
                                  false});
    layer.states.push_back(std::move(idle));
    layer.states.push_back(std::move(open));
    layer.states.push_back(std::move(opened));
    layer.defaultState = std::string(IdleState);
    return controller;
}

void AdventureLockElement::Awake() {
    EnsureAnimator();
}

// Runs from both Awake and PlayUnlockedAnimation, so the lock can be opened before it has awoken;
// the null check keeps it to one animator and one handler.
void AdventureLockElement::EnsureAnimator() {
    if (lockAnimator_ != nullptr) {
        return;
    }
    lockAnimator_ = std::make_unique<animation::Animator>(DefaultAnimator());
    endOpenHandler_ = lockAnimator_->AddEventHandler(
        std::string(EndOpenEvent), [this](const animation::AnimationEvent&) { OnEndOpenLock(); });
}

void AdventureLockElement::PlayUnlockedAnimation() {
    EnsureAnimator();
    lockAnimator_->SetSpeed(OpenSpeed);
    lockAnimator_->SetTrigger(OpenTrigger);
}

// Hides the lock before resetting it, since the other order could show it whole again for a
// moment. The reset leaves the object ready to be shown again.
void AdventureLockElement::OnEndOpenLock() {
    if (Owner().ActiveSelf()) {
        Owner().SetActive(false);
    }
    GetTransform().localScale = platform::engine::Vector3::One();
    SetAlpha(1.0f);
}

void AdventureLockElement::Update() {
    // Layer 0 is read next, so it has to exist.
    if (lockAnimator_ == nullptr || lockAnimator_->LayerCount() == 0) {
        return;
    }
    const animation::AnimatorStateInfo state = lockAnimator_->GetCurrentAnimatorStateInfo(0);
    // Outside the open state progress is 0, which puts the lock back to full size and opacity on
    // each update. The clamp stops growth and alpha from overshooting when the normalized time
    // passes 1.
    const float progress =
        state.IsName(OpenState) ? std::clamp(static_cast<float>(state.normalizedTime), 0.0f, 1.0f) : 0.0f;
    // Halfway through the clip, progress 0.5 gives scale 1.15 and alpha 0.5.
    const float scale = 1.0f + LockOpenGrowth * progress;
    GetTransform().localScale = {scale, scale, 1.0f};
    SetAlpha(1.0f - progress);
}

void AdventureLockElement::SetAlpha(float alpha) {
    if (auto* renderer = Owner().GetComponent<platform::world::SpriteRenderer>()) {
        platform::ui::Color colour = renderer->Color();
        colour.a = alpha;
        renderer->SetColor(colour);
    }
}

void AdventureLockElement::OnDestroy() {
    // The handler is registered with the animator and captures this, so it is released while the
    // animator still exists.
    endOpenHandler_.Dispose();
    lockAnimator_.reset();
}

}  // namespace tobrins::ui::adventure
