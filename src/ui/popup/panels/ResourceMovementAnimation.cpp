/*
 * Flies a counter from one point to another while an animator state plays, then hides it. The two
 * halves meet in PlayResourceMovementAnimation: the animator's clip event completes completion_,
 * the tween is awaited separately, and the flight ends after both. OnDestroy completes the same
 * source, so a waiting flight is released when the view goes away. The animator is made on first
 * use from the stored controller.
 */
#include "ui/popup/panels/ResourceMovementAnimation.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/tween/AwaitCompletion.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/task/OperationCanceledException.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/panels/PanelParts.h"

namespace tobrins::ui::popup::panels {
namespace {

namespace animation = platform::engine::animation;

// A killed move only ends the wait for it.
platform::task::Task<> AwaitResourceMove(platform::engine::tween::Tween move,
                                         platform::task::CancellationToken token) {
    // Cancellation is swallowed so that the flight resumes and reaches its last steps; other
    // exceptions still pass through.
    try {
        co_await platform::engine::tween::AwaitCompletion(std::move(move), token);
    } catch (const platform::task::OperationCanceledException&) {
    }
}

}  // namespace

ResourceMovementAnimation& ResourceMovementAnimation::Build(platform::engine::GameObject& parent,
                                                            const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {120.0f, 60.0f});
    parts::LocaleText(root, "Count", 0.0f, 0.0f);
    // The counter stays hidden until a flight switches it on.
    root.SetActive(false);
    return root.AddComponent<ResourceMovementAnimation>();
}

const animation::AnimatorController& ResourceMovementAnimation::DefaultController() {
    // Built once on first use; each default-constructed animation copies it.
    static const animation::AnimatorController controller = [] {
        animation::AnimatorController made;
        made.name = "ResourceMovement";
        made.AddClip({"ResourceIdle", 1.0, true, {}});
        // The event stands at 1.0, the end of the clip. A controller passed in from outside needs
        // such an event too, or the flight waits until the view is destroyed.
        made.AddClip({"ResourceAppear", 1.0, false, {{1.0, CompleteEvent, {}, 0, 0.0f}}});
        animation::AnimatorLayer& layer = made.AddLayer("Base");
        layer.states.push_back({"Idle", "ResourceIdle", 1.0, {}, {}});
        for (const char* state : {"Hammers", "HammersAppear", "Jettons", "JettonsAppear"}) {
            layer.states.push_back({state, "ResourceAppear", 1.0, {{"Idle", {}, true, 1.0, false}}, {}});
        }
        return made;
    }();
    return controller;
}

ResourceMovementAnimation::ResourceMovementAnimation() : ResourceMovementAnimation(DefaultController()) {}

ResourceMovementAnimation::ResourceMovementAnimation(animation::AnimatorController controller,
                                                     std::string appearAnimation)
    : controller_(std::move(controller)), appearAnimation_(std::move(appearAnimation)) {}

ResourceMovementAnimation::~ResourceMovementAnimation() = default;

std::unique_ptr<platform::engine::Behaviour> ResourceMovementAnimation::Clone() const {
    // Only the controller and the clip name are carried over. The clone makes its own animator and
    // takes no part in a flight under way.
    return std::make_unique<ResourceMovementAnimation>(controller_, appearAnimation_);
}

animation::Animator& ResourceMovementAnimation::Animator() {
    if (animator_ == nullptr) {
        animator_ = std::make_unique<animation::Animator>(controller_);
        // The handler holds a bare this, which works because the animator is owned by this object
        // and dropped in OnDestroy.
        animator_->AddEventHandler(CompleteEvent,
                                   [this](const animation::AnimationEvent&) { OnAnimationComplete(); });
    }
    return *animator_;
}

double ResourceMovementAnimation::AppearSeconds() {
    const animation::AnimationClip* clip = Animator().FindClip(appearAnimation_);
    // An unknown clip name gives a move of zero seconds; with the default controller it takes 1.0.
    return clip != nullptr ? clip->length : 0.0;
}

void ResourceMovementAnimation::OnAnimationComplete() {
    // The source is empty before the first flight, and an event that comes then does nothing.
    if (completion_.has_value()) {
        completion_->TrySetResult(true);
    }
}

void ResourceMovementAnimation::OnDestroy() {
    // A flight whose view is gone never hears from its animation again; it must not wait forever.
    if (completion_.has_value()) {
        completion_->TrySetResult(false);
    }
    animator_.reset();
}

platform::task::Task<> ResourceMovementAnimation::PlayResourceMovementAnimation(
    std::string stateName, tobrins::common::LocaleArgument hummers, platform::engine::Vector3 startPosition,
    platform::engine::Vector3 targetPosition) {
    platform::engine::GameObject& owner = Owner();
    // The object may be destroyed while the flight is suspended, so owner is used only before the
    // first co_await and this weak pointer after it.
    const std::weak_ptr<platform::engine::GameObject> alive = owner.Weak();
    // Placed before it is switched on, so the counter does not show at its former position.
    owner.GetTransform().SetPosition(startPosition);
    owner.SetActive(true);
    if (auto count = common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Count")) {
        count->SetParams({std::move(hummers)});
    }
    // A completed source cannot be completed again, so each flight gets a new one. It must exist
    // before Play, so that the state's event finds this flight's source.
    completion_.emplace();
    platform::task::Task<bool> played = completion_->Task();
    Animator().Play(stateName);
    const platform::task::CancellationToken destroyed = owner.GetCancellationTokenOnDestroy();
    platform::engine::tween::Tween move = platform::engine::tween::Tweens::Move(
        platform::engine::tween::PositionOf(owner.GetTransform()), targetPosition, AppearSeconds());
    // Ties the move to the owner, so that it does not go on writing to the transform of a
    // destroyed object.
    move.SetLink(destroyed);
    // The move is already set up, so the two waits overlap: the flight lasts as long as the longer
    // one, not their sum. The bool is ignored, since the check below tells whether the view is
    // still there.
    co_await std::move(played);
    co_await AwaitResourceMove(std::move(move), destroyed);
    const auto held = alive.lock();
    // The memory can outlive the object's destruction, so a successful lock alone is not enough.
    if (held == nullptr || held->IsDestroyed()) {
        co_return;
    }
    held->SetActive(false);
}

}  // namespace tobrins::ui::popup::panels
