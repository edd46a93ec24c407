/*
 * Builds and animates a cannon whose Model child turns while the root keeps its orientation.
 * MakeTemplate lays out the parts by path, and the later methods look them up again by the same
 * paths. RotateToTarget ties the firing trigger to a short turn held in turn_, which IsTurning
 * reports and OnDestroy stops.
 */
#include "field/view/CannonEntityWorldView.h"

#include <utility>

#include "field/view/TurnTowards.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/tween/AwaitCompletion.h"

namespace tobrins::field::view {
namespace {

using platform::engine::GameObject;
using platform::engine::Vector3;

// Where a barrel leaves the barrel of the cannon, and where its flash shows.
constexpr Vector3 ShootStartOffset{0.0f, 0.5f, 0.5f};
constexpr Vector3 VfxStartOffset{0.0f, 0.5f, 0.6f};

// Accepts a null parent, so a missing Model and a missing part both end as null for the caller to
// check.
platform::engine::Transform* PartAt(GameObject* parent, const char* path) {
    GameObject* part = parent != nullptr ? parent->FindChild(path) : nullptr;
    return part != nullptr ? &part->GetTransform() : nullptr;
}

}  // namespace

std::unique_ptr<platform::engine::Behaviour> CannonEntityWorldView::Clone() const {
    // animator_ and turn_ are not copied here: they belong to one instance, so a clone needs its
    // own SetAnimator call before it can fire visibly.
    auto clone = std::make_unique<CannonEntityWorldView>(Data(), Sprites());
    CopyStateTo(*clone);
    return clone;
}

platform::engine::ViewTemplate CannonEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    return platform::engine::ViewTemplate(data.Key, [data, sprites = std::move(sprites)](GameObject& root) {
        BuildParts(root, data, true);
        GameObject& model = root.CreateChild(ModelPath);
        // Both points hang under Model, so they swing with the turn and their world positions
        // depend on when they are read.
        model.CreateChild(ShootStartPath).GetTransform().localPosition = ShootStartOffset;
        model.CreateChild(VfxStartPath).GetTransform().localPosition = VfxStartOffset;
        root.AddComponent<CannonEntityWorldView>(data, sprites);
    });
}

void CannonEntityWorldView::OnDestroy() {
    // Stops the tween from writing to Model once the view is gone.
    turn_.Kill();
}

void CannonEntityWorldView::StartFireAnimation() {
    if (animator_ != nullptr) {
        animator_->SetTrigger(FireTrigger);
    }
}

platform::task::Task<> CannonEntityWorldView::RotateToTarget(Vector3 target,
                                                             platform::task::CancellationToken cancellation) {
    GameObject* model = Owner().FindChild(ModelPath);
    // Without a model the firing is skipped as well, since the trigger comes after this check.
    if (model == nullptr) {
        co_return;
    }
    StartFireAnimation();
    // A new shot replaces a turn still running, so two tweens never drive Model at once.
    turn_.Kill();
    turn_ = TurnTowards(*model, target, TurnSeconds, RotateTweenId);
    co_await platform::engine::tween::AwaitCompletion(turn_, cancellation);
    turn_ = {};
}

platform::engine::Transform* CannonEntityWorldView::BarrelShootStartPoint() const {
    return PartAt(Owner().FindChild(ModelPath), ShootStartPath);
}

platform::engine::Transform* CannonEntityWorldView::VfxStartPoint() const {
    return PartAt(Owner().FindChild(ModelPath), VfxStartPath);
}

}  // namespace tobrins::field::view
