#pragma once

#include <memory>

#include "field/view/EntityWorldView.h"
#include "field/view/IBeforeDestroyParticleEffectEntity.h"
#include "platform/engine/tween/Tween.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::field::view {

class ExplodeEffect;

// A barrel or a mystery barrel: its flight from the airship to its cell, the dust of its landing,
// and its opening. The barrel's node is its picture. Its parts, besides the picture: "Open" (the
// opening burst), "FastFall" and "SlowFall" (the landing).
//
// The flight belongs to the view: a view destroyed in the air takes its flight with it, and
// nothing lands.
class BarrelEntityWorldView : public EntityWorldView, public IBeforeDestroyParticleEffectEntity {
public:
    static constexpr const char* OpenPath = "Open";
    static constexpr const char* FastFallPath = "FastFall";
    static constexpr const char* SlowFallPath = "SlowFall";
    static constexpr double FlightSeconds = 0.2;
    static constexpr float FlightJumpHeight = 1.0f;
    static constexpr float LaunchScale = 0.5f;

    using EntityWorldView::EntityWorldView;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    void SetIsVisible(bool isVisible);
    // From the shoot point's place and turn, small, to where the barrel lies now.
    void MoveBarrelToTarget(const platform::engine::Transform& shootStartPoint);
    bool IsFlying() const { return flight_.IsActive(); }
    bool IsLanding() const;

    void PlayParticleEffect() override;
    // When the opening has stopped; never for a view without one.
    platform::reactive::Observable<platform::reactive::Unit> ParticleEffectEndedStream() const override;
    bool IsOpening() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::engine::GameObject* Node() const;

    ExplodeEffect* open_ = nullptr;
    platform::world::ParticleSystem* openBurst_ = nullptr;
    platform::world::ParticleSystem* fastFall_ = nullptr;
    platform::world::ParticleSystem* slowFall_ = nullptr;
    platform::engine::tween::Tween flight_;
};

}  // namespace tobrins::field::view
