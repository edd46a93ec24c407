/*
 * Shows a barrel through its flight from the airship, its landing and its opening. Only the
 * picture child is moved or hidden; the root and the effect children stay put, so effects play at
 * the barrel's own place. Awake looks the effects up once, and the later methods work with those
 * pointers, each of which may be null. MoveBarrelToTarget starts the flight, whose completion
 * starts the landing effects, while PlayParticleEffect hides the picture and starts the opening
 * burst.
 */
#include "field/view/BarrelEntityWorldView.h"

#include <utility>

#include "field/view/ExplodeEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/reactive/Subject.h"
#include "platform/world/Collider.h"
#include "platform/world/ParticleSystem.h"

namespace tobrins::field::view {
namespace {

using platform::engine::GameObject;
namespace tween = platform::engine::tween;

constexpr double OpenSeconds = 0.8;
constexpr double FastFallSeconds = 0.4;
constexpr double SlowFallSeconds = 1.0;

// Null both when the child is absent and when it has no particle system.
platform::world::ParticleSystem* EffectAt(GameObject& root, const char* path) {
    GameObject* effect = root.FindChild(path);
    return effect != nullptr ? effect->GetComponent<platform::world::ParticleSystem>() : nullptr;
}

// Looping is off so that the effect stops by itself; IsLanding and IsOpening depend on that to
// become false again.
GameObject& AddEffect(GameObject& root, const char* path, double seconds) {
    GameObject& object = root.CreateChild(path);
    auto& effect = object.AddComponent<platform::world::ParticleSystem>();
    effect.SetDuration(seconds);
    effect.SetLooping(false);
    return object;
}

}  // namespace

// The cached effect pointers are not copied, as they belong to the original's children. The clone
// finds its own in Awake.
std::unique_ptr<platform::engine::Behaviour> BarrelEntityWorldView::Clone() const {
    auto clone = std::make_unique<BarrelEntityWorldView>(Data(), Sprites());
    CopyStateTo(*clone);
    return clone;
}

platform::engine::ViewTemplate BarrelEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    return platform::engine::ViewTemplate(data.Key, [data, sprites = std::move(sprites)](GameObject& root) {
        BuildParts(root, data, true);
        GameObject& open = AddEffect(root, OpenPath, OpenSeconds);
        // The explode effect is handed the particle system that AddEffect has just put on the same
        // child, so it has to come second.
        open.AddComponent<ExplodeEffect>(open.GetComponent<platform::world::ParticleSystem>());
        AddEffect(root, FastFallPath, FastFallSeconds);
        AddEffect(root, SlowFallPath, SlowFallSeconds);
        root.AddComponent<BarrelEntityWorldView>(data, sprites);
    });
}

void BarrelEntityWorldView::Awake() {
    EntityWorldView::Awake();
    openBurst_ = EffectAt(Owner(), OpenPath);
    if (GameObject* open = Owner().FindChild(OpenPath)) {
        open_ = open->GetComponent<ExplodeEffect>();
    }
    fastFall_ = EffectAt(Owner(), FastFallPath);
    slowFall_ = EffectAt(Owner(), SlowFallPath);
}

// The flight writes to the picture's transform and its completion uses this view, so it must not
// outlive it.
void BarrelEntityWorldView::OnDestroy() {
    flight_.Kill();
}

GameObject* BarrelEntityWorldView::Node() const {
    return Owner().FindChild(SpritePath);
}

void BarrelEntityWorldView::SetIsVisible(bool isVisible) {
    if (GameObject* node = Node()) {
        node->SetActive(isVisible);
    }
}

void BarrelEntityWorldView::MoveBarrelToTarget(const platform::engine::Transform& shootStartPoint) {
    GameObject* node = Node();
    if (node == nullptr) {
        return;
    }
    platform::engine::Transform& transform = node->GetTransform();
    // The picture already lies at its destination. Its position and turn are saved before it is
    // put at the airship, or the flight would end where it starts.
    const platform::engine::Vector3 end = transform.Position();
    // The picture's own turn is the one it lies in on the field.
    const platform::engine::Vector3 restingTurn = transform.localRotation;
    transform.SetPosition(shootStartPoint.Position());
    transform.SetEulerAngles(shootStartPoint.EulerAngles());
    transform.localScale = platform::engine::Vector3{LaunchScale, LaunchScale, LaunchScale};
    flight_.Kill();
    // The turn and the scale are joined to the jump and last equally long, so the barrel reaches
    // its resting turn and full size just as it lands.
    flight_ = tween::Sequence::Create()
                  .Append(tween::Tweens::Jump(tween::PositionOf(transform), end, FlightJumpHeight, 1,
                                              FlightSeconds))
                  .Join(tween::Tweens::Rotate(tween::LocalRotationOf(transform), restingTurn, FlightSeconds))
                  .Join(tween::Tweens::Scale(tween::LocalScaleOf(transform), 1.0f, FlightSeconds))
                  .OnComplete([this] {
                      if (fastFall_ != nullptr) {
                          fastFall_->Play();
                      }
                      if (slowFall_ != nullptr) {
                          slowFall_->Play();
                      }
                      // Clearing the handle comes last, after the landing effects have started.
                      flight_ = {};
                  })
                  .SetLink(Owner().OnDestroyAsObservable());
}

// Either effect is enough. With the template's lengths the fast one ends after 0.4 seconds and the
// slow one after 1.0, so landing lasts about a second.
bool BarrelEntityWorldView::IsLanding() const {
    return (fastFall_ != nullptr && fastFall_->IsPlaying()) ||
           (slowFall_ != nullptr && slowFall_->IsPlaying());
}

// Hiding the picture does not affect the collider, so it is switched off separately; otherwise an
// invisible barrel would keep it.
void BarrelEntityWorldView::PlayParticleEffect() {
    SetIsVisible(false);
    if (platform::world::Collider* collider = Collider()) {
        collider->SetEnabled(false);
    }
    if (open_ != nullptr) {
        open_->Play(true);
    }
}

platform::reactive::Observable<platform::reactive::Unit> BarrelEntityWorldView::ParticleEffectEndedStream()
    const {
    if (open_ == nullptr) {
        // Nothing can publish to this new subject, so without an opening effect the stream gives
        // no value. Do not wait on it for a barrel that may lack the effect.
        return platform::reactive::Subject<platform::reactive::Unit>();
    }
    return open_->ParticleSystemStoppedStream();
}

bool BarrelEntityWorldView::IsOpening() const {
    // Asks the particle system itself, not the explode effect that starts it.
    return openBurst_ != nullptr && openBurst_->IsPlaying();
}

}  // namespace tobrins::field::view
