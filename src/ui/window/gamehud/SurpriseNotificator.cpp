/*
 * Runs the arrow's looping tween and ties it to the visibility of the owner object. Activate
 * always passes through Deactivate first, so the sequence member is the single handle to the
 * running bob.
 */
#include "ui/window/gamehud/SurpriseNotificator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"

namespace tobrins::ui::window::gamehud {

namespace tween = platform::engine::tween;

platform::engine::Transform* SurpriseNotificator::Arrow() const {
    platform::engine::GameObject* arrow = Owner().FindChild(ArrowPath);
    return arrow != nullptr ? &arrow->GetTransform() : nullptr;
}

void SurpriseNotificator::Activate() {
    Deactivate();
    Owner().SetActive(true);
    platform::engine::Transform* arrow = Arrow();
    // Without the arrow child the owner stays visible but no bob is started.
    if (arrow == nullptr) {
        return;
    }
    // Puts the arrow back at rest, since a killed bob may have left it anywhere between the two
    // heights.
    arrow->localPosition = {0.0f, RestY, 0.0f};
    arrow->localRotation = {0.0f, 0.0f, 0.0f};
    sequence_ = tween::Sequence::Create();
    sequence_.Append(tween::Tweens::Move(tween::LocalPositionOf(*arrow), {0.0f, BobY, 0.0f}, DownSeconds));
    sequence_.AppendInterval(0.0);
    sequence_.Append(tween::Tweens::Move(tween::LocalPositionOf(*arrow), {0.0f, RestY, 0.0f}, UpSeconds));
    // Endless: each round takes 0.5 s down and 0.7 s up, 1.2 s in all.
    sequence_.SetLoops(-1);
    sequence_.SetLink(Owner().GetCancellationTokenOnDestroy());
}

void SurpriseNotificator::Deactivate() {
    if (sequence_.IsValid()) {
        sequence_.Kill();
    }
    sequence_ = {};
    Owner().SetActive(false);
}

bool SurpriseNotificator::IsActive() const {
    return Owner().ActiveSelf();
}

void SurpriseNotificator::OnDestroy() {
    if (sequence_.IsValid()) {
        sequence_.Kill();
    }
    sequence_ = {};
}

}  // namespace tobrins::ui::window::gamehud
