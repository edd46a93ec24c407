/*
 * Shows a cone that can fly from a launch point to its resting place on the field. MoveToTarget
 * hides the sparkles, blocks clicks and animates the picture in sequence_; ToEndState then
 * restores both and calls back. Only the picture child moves, so the root keeps marking the cone's
 * place throughout.
 */
#include "field/view/ConeEntityWorldView.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/ParticleSystem.h"

namespace tobrins::field::view {
namespace {

using platform::engine::GameObject;
namespace tween = platform::engine::tween;

constexpr const char* SparklePaths[] = {ConeEntityWorldView::StarsPath, ConeEntityWorldView::RaysPath,
                                        ConeEntityWorldView::LightPath};

}  // namespace

std::unique_ptr<platform::engine::Behaviour> ConeEntityWorldView::Clone() const {
    auto clone = std::make_unique<ConeEntityWorldView>(Data(), Sprites());
    CopyStateTo(*clone);
    // The timing fields can be tuned per instance, so they are carried over by hand; a flight in
    // progress is not.
    clone->JumpTime = JumpTime;
    clone->JumpNumber = JumpNumber;
    clone->MoveTime = MoveTime;
    return clone;
}

platform::engine::ViewTemplate ConeEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    return platform::engine::ViewTemplate(data.Key, [data, sprites = std::move(sprites)](GameObject& root) {
        BuildParts(root, data, true);
        for (const char* path : SparklePaths) {
            auto& sparkle = root.CreateChild(path).AddComponent<platform::world::ParticleSystem>();
            sparkle.SetLooping(true);
        }
        root.AddComponent<ConeEntityWorldView>(data, sprites);
    });
}

// Null when the picture is missing, which callers check.
GameObject* ConeEntityWorldView::Node() const {
    return Owner().FindChild(SpritePath);
}

void ConeEntityWorldView::SetParticlesState(bool isOn) {
    for (const char* path : SparklePaths) {
        // Sparkles the template lacks are skipped.
        if (GameObject* sparkle = Owner().FindChild(path)) {
            sparkle->SetActive(isOn);
        }
    }
}

void ConeEntityWorldView::SetIsVisible(bool isVisible) {
    if (GameObject* node = Node()) {
        node->SetActive(isVisible);
    }
}

void ConeEntityWorldView::SetIsClickable(bool isClickable) {
    if (platform::world::Collider* collider = Collider()) {
        collider->SetEnabled(isClickable);
    }
}

void ConeEntityWorldView::MoveToTarget(const platform::engine::Vector3& startPosition,
                                       const platform::engine::Vector3& startRotation, float endScale,
                                       Callback callback) {
    // Quiet and unclickable in flight, yet visible, as the picture may have been hidden before.
    // ToEndState undoes the first two.
    SetParticlesState(false);
    SetIsVisible(true);
    SetIsClickable(false);
    sequence_.Kill();
    sequence_ = tween::Sequence::Create();
    if (GameObject* node = Node()) {
        platform::engine::Transform& transform = node->GetTransform();
        // The end position and resting turn must be read before the picture is put at the start,
        // or the flight would end where it began.
        const platform::engine::Vector3 end = transform.Position();
        // The picture's own turn is the one it lies in on the field.
        const platform::engine::Vector3 restingTurn = transform.localRotation;
        transform.SetPosition(startPosition);
        transform.SetEulerAngles(startRotation);
        transform.localScale = platform::engine::Vector3{LaunchScale, LaunchScale, LaunchScale};
        // The two scalings share the flight. With a MoveTime of 0.8, jump, turn and growth to
        // PeakScale start together, growth ending at 0.4; the negative interval then steps back
        // from 0.8 to 0.4, so the change to endScale fills the second half and ends with the jump.
        const double half = MoveTime * 0.5;
        sequence_
            .Append(tween::Tweens::Jump(tween::PositionOf(transform), end, JumpTime, JumpNumber, MoveTime)
                        .SetEase(tween::Ease::InBack))
            .Join(tween::Tweens::Rotate(tween::LocalRotationOf(transform), restingTurn, MoveTime))
            .Join(tween::Tweens::Scale(tween::LocalScaleOf(transform), PeakScale, half))
            .AppendInterval(-half)
            .Append(tween::Tweens::Scale(tween::LocalScaleOf(transform), endScale, half));
    }
    // Set even when there is no picture, leaving the sequence empty.
    sequence_.OnComplete([this, callback = std::move(callback)] { ToEndState(callback); });
}

void ConeEntityWorldView::ToEndState(const Callback& callback) {
    // The cone is back in its resting state before the callback runs, so the callback may start
    // another move or hide it without being overwritten.
    SetIsVisible(true);
    SetIsClickable(true);
    SetParticlesState(true);
    if (callback) {
        callback();
    }
}

void ConeEntityWorldView::OnDestroy() {
    // The completion handler captures this, so the sequence must not outlive the view.
    sequence_.Kill(true);
}

void ConeEntityWorldView::UpdateEmitterOriginWorldPosition(const platform::world::Camera& worldCamera) {
    // Uses the root's position, which stays put during a flight. Only the pixel coordinates are
    // kept; the depth is replaced by 0.
    const platform::engine::Vector3 screen = worldCamera.WorldToScreenPoint(Transform().Position());
    emitterOrigin_ = platform::engine::Vector3{screen.x, screen.y, 0.0f};
}

}  // namespace tobrins::field::view
