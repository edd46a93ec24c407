#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/SoundType.h"
#include "config/WorkerModelType.h"
#include "field/view/EntityWorldView.h"
#include "field/view/IBoosterEffectView.h"
#include "field/view/WeaponType.h"
#include "field/view/WorkerAnimation.h"
#include "platform/engine/GameObjectPool.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace tobrins::field::view {

class WorkerEntityLookAt;
class WorkerOnHitAnimationEvent;

// A tobrin on the field: its skin (the body picture), the tool it holds, its idle or work loop and
// a flash where each strike lands. It holds no game state: the presentation gives it tool, skin,
// sound and loop from its tobrin, mining turns it towards its rock.
//
// Its parts, by path under its object, besides the picture: "Root" (the node that turns, holding
// "Root/Tool", the tool's picture, and "Root/HitEffects", where the strikes flash) and "Booster"
// (the wizard's glow, hidden until boosted). The work loop strikes once per loop.
class WorkerEntityWorldView : public EntityWorldView, public IBoosterEffectView {
public:
    static constexpr const char* LayerName = "Neck Layer";
    static constexpr const char* RootPath = "Root";
    static constexpr const char* ToolPath = "Root/Tool";
    static constexpr const char* HitEffectsPath = "Root/HitEffects";
    static constexpr const char* BoosterPath = "Booster";
    static constexpr const char* WinCycleOffset = "win_cycle_offset";
    // A strike's flash stays this long, in game time.
    static constexpr double HitEffectSeconds = 3.0;
    // The work loop, and the moment in it the tool strikes.
    static constexpr double WorkLoopSeconds = 0.8;
    static constexpr double StrikeAtSeconds = 0.4;

    WorkerEntityWorldView(EntityViewTemplate data, std::shared_ptr<const common::ISpriteProvider> sprites);
    ~WorkerEntityWorldView() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    std::string SpriteName() const override;

    void SetWeapon(WeaponType weapon);
    void UpdateSkin(std::int32_t level);
    void PlayHitAnimation();
    void PlayIdleAnimation();
    void PlayWinAnimation();
    void SetBoosterEffectActive(bool isActive) override;
    void SetNeckAnimationWeight(float weight);
    // Resets the trigger fired before, then fires this one (again, when it is the same).
    void SetAnimatorTrigger(const std::string& name);
    void HideAllWeapons();

    void SetViewVariant(config::WorkerModelType variant) { variant_ = variant; }
    bool IsNewVisual() const;
    void SetSound(common::SoundType sound) { sound_ = sound; }
    common::SoundType Sound() const { return sound_; }

    platform::reactive::ReadOnlyReactiveProperty<WeaponType> WeaponTypeValue() const { return weapon_; }
    // This tobrin's tool sound at each strike, and at the start of each work loop.
    platform::reactive::Observable<common::SoundType> SoundHitStream() const { return soundHit_; }
    platform::reactive::Observable<common::SoundType> SoundLoopStartedStream() const {
        return soundLoopStarted_;
    }
    WorkerEntityLookAt& LookAt() { return *lookAt_; }
    WorkerOnHitAnimationEvent* HitRelay() const { return relay_; }

    // What the state machine was told last, and how many triggers it was given.
    const std::string& PreviousTrigger() const { return previousTrigger_; }
    int TriggerCount() const { return triggerCount_; }
    float NeckWeight() const { return neckWeight_; }
    float WinCycleOffsetValue() const { return winCycleOffset_; }
    // The skin shown, as an index into the template's skins; -1 before any.
    int SkinIndex() const { return skinIndex_; }
    // The tool picture shown now; empty while every tool is hidden.
    std::string ToolSpriteName() const;
    bool IsBoosterEffectActive() const;
    // Strike flashes out now, waiting for their time.
    std::size_t ActiveHitEffects() const { return hitEffects_ != nullptr ? hitEffects_->CountActive() : 0; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // A state machine starts over when its object comes back: the last loop is asked for again.
    void OnEnable() override;

private:
    void OnWeaponHit();
    platform::engine::GameObject* CreateHitEffect();
    bool IsWorking() const;

    config::WorkerModelType variant_ = config::WorkerModelType::Variant1;
    platform::reactive::ReactiveProperty<WeaponType> weapon_{WeaponType::Tool01};
    platform::reactive::Subject<common::SoundType> soundHit_;
    platform::reactive::Subject<common::SoundType> soundLoopStarted_;
    WorkerAnimation animation_ = WorkerAnimation::Of(WeaponType::Tool01);
    std::unique_ptr<WorkerEntityLookAt> lookAt_;
    std::unique_ptr<platform::engine::GameObjectPool<>> hitEffects_;
    std::vector<std::weak_ptr<platform::engine::GameObject>> outHitEffects_;
    std::string previousTrigger_;
    int triggerCount_ = 0;
    float neckWeight_ = 1.0f;
    float winCycleOffset_ = 0.0f;
    int skinIndex_ = -1;
    bool toolShown_ = false;
    double loopTime_ = 0.0;
    common::SoundType sound_ = common::SoundType::WorkerSound_1;
    WorkerOnHitAnimationEvent* relay_ = nullptr;
    platform::world::SpriteRenderer* tool_ = nullptr;
    platform::engine::GameObject* hitEffectRoot_ = nullptr;
    platform::engine::GameObject* booster_ = nullptr;
};

}  // namespace tobrins::field::view
