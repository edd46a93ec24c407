/*
 * Builds the airship's parts and runs three separate tweens on them: an endless bob of the body,
 * an endless spin of the propeller and a short turn of the model on request. The template creates
 * the named children, and the methods find them again by the same paths, so a part that is absent
 * just leaves its motion out. The bob and the spin begin in Start and are tied to the owner's
 * destruction.
 */
#include "field/view/AirshipEntityWorldView.h"

#include <utility>

#include "field/view/TurnTowards.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/tween/AwaitCompletion.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"

namespace tobrins::field::view {
namespace {

using platform::engine::GameObject;
using platform::engine::Vector3;
namespace tween = platform::engine::tween;

// Where a barrel leaves the airship, ahead of its model.
constexpr Vector3 ShootStartOffset{0.0f, 0.5f, 0.5f};
// Half turns about y and z together give the same orientation as one half turn about x.
constexpr Vector3 PropellerTurn{0.0f, -180.0f, 180.0f};

}  // namespace

// Only settings are copied. The tween handles stay empty in the clone, which makes its own tweens
// on its own children in Start.
std::unique_ptr<platform::engine::Behaviour> AirshipEntityWorldView::Clone() const {
    auto clone = std::make_unique<AirshipEntityWorldView>(Data(), Sprites());
    CopyStateTo(*clone);
    clone->FlowOffset = FlowOffset;
    clone->AnimationDuration = AnimationDuration;
    clone->PropellerRotationDuration = PropellerRotationDuration;
    return clone;
}

// The builder keeps its own copy of the data and a share of the sprites, so it can run after this
// call's arguments are gone.
platform::engine::ViewTemplate AirshipEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    return platform::engine::ViewTemplate(data.Key, [data, sprites = std::move(sprites)](GameObject& root) {
        BuildParts(root, data, true);
        root.CreateChild(ModelPath).CreateChild(ShootStartPath).GetTransform().localPosition =
            ShootStartOffset;
        root.CreateChild(BodyPath);
        root.CreateChild(PropellerPath);
        root.AddComponent<AirshipEntityWorldView>(data, sprites);
    });
}

void AirshipEntityWorldView::Start() {
    const auto lifetime = Owner().OnDestroyAsObservable();
    if (GameObject* body = Owner().FindChild(BodyPath)) {
        platform::engine::Transform& transform = body->GetTransform();
        const float height = transform.localPosition.y;
        // One bob has four equal legs: 8 seconds give 2 seconds each. With a height of 1.0 and an
        // offset of 0.3 the body goes to 1.3, 1.0, 0.7 and back to 1.0, so the loop restarts
        // without a jump.
        const double step = AnimationDuration * 0.25;
        const auto rise = [&transform, step](float to) {
            return tween::Tweens::MoveY(tween::LocalPositionOf(transform), to, step)
                .SetEase(tween::Ease::Linear);
        };
        flow_ = tween::Sequence::Create()
                    .Append(rise(height + FlowOffset))
                    .Append(rise(height))
                    .Append(rise(height - FlowOffset))
                    .Append(rise(height))
                    .SetLoops(-1)
                    .SetLink(lifetime);
    }
    if (GameObject* propeller = Owner().FindChild(PropellerPath)) {
        propeller_ = tween::Tweens::Rotate(tween::LocalRotationOf(propeller->GetTransform()), PropellerTurn,
                                           PropellerRotationDuration, tween::RotateMode::Shortest)
                         .SetEase(tween::Ease::Linear)
                         .SetLoops(-1)
                         .SetLink(lifetime);
    }
}

void AirshipEntityWorldView::OnDestroy() {
    turn_.Kill();
    flow_.Kill();
    propeller_.Kill();
}

platform::task::Task<> AirshipEntityWorldView::RotateToTarget(Vector3 target) {
    GameObject* model = ModelRoot();
    if (model == nullptr) {
        co_return;
    }
    // A turn still running is stopped first, or two tweens would set the model's rotation at once.
    turn_.Kill();
    turn_ = TurnTowards(*model, target, TurnSeconds, RotateTweenId);
    co_await tween::AwaitCompletion(turn_);
    turn_ = {};
}

GameObject* AirshipEntityWorldView::ModelRoot() const {
    return Owner().FindChild(ModelPath);
}

// Null when the model or its start point is absent, so callers must check before launching from
// it.
platform::engine::Transform* AirshipEntityWorldView::BarrelShootStartPoint() const {
    GameObject* model = ModelRoot();
    GameObject* start = model != nullptr ? model->FindChild(ShootStartPath) : nullptr;
    return start != nullptr ? &start->GetTransform() : nullptr;
}

}  // namespace tobrins::field::view
