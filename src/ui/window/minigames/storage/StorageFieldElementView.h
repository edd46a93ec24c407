#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/CancellationTokenSource.h"
#include "ui/window/minigames/storage/IStorageFieldElement.h"
#include "ui/window/minigames/storage/RandomIdleAnimationData.h"

namespace tobrins::platform::ui {
class UiAnimation;
}

namespace tobrins::ui::window::minigames::storage {

// A crate of the field. Parts, by path under its object, back to front: "Given" (the glow of a
// shown prize), "UltimateGlow" (the ultimate prize's), "RewardDummy" (the open crate), "RewardRoot"
// (the prize's picture goes here), "Crate" (the closed crate: its button, with a random look),
// "Shine" (the sparkles over a crate the player can afford), "Info" (the prize's text) and
// "Explosion" (the blast). Its clips play on its own object.
class StorageFieldElementView : public platform::engine::Behaviour, public IStorageFieldElement {
public:
    static constexpr const char* ShatterClip = "Shatter";
    static constexpr const char* StoneIdleClip = "StoneIdle";
    static constexpr const char* ShowRewardClip = "ShowReward";
    static constexpr const char* AppearClip = "Appear";
    static constexpr const char* DisappearClip = "Disappear";
    static constexpr const char* InfoKey = "MiniGame_PrizeInfo";

    // A crate template under the parent (the visualisation keeps it hidden and copies it).
    static StorageFieldElementView& Build(platform::engine::GameObject& parent);

    StorageFieldElementView();
    ~StorageFieldElementView() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetCoordinates(std::int32_t x, std::int32_t y);
    Position Coordinates() const { return {x_, y_}; }
    // The closed crate's tap: raises Click with the cell.
    void OnClick();

    StorageFieldElementView& Element() override { return *this; }
    platform::ui::CanvasGroup* CanvasGroup() override;
    platform::engine::Transform* RewardRoot() override;
    IStorageRewardView* RewardView() const override { return rewardView_; }
    void SetRewardView(IStorageRewardView* view) override { rewardView_ = view; }
    storage::SpriteRandomizer* SpriteRandomizer() override;
    platform::reactive::Observable<Position> Click() const override { return click_.AsObservable(); }
    platform::engine::GameObject* NotOpenedImage() override { return Part("Crate"); }
    platform::engine::GameObject* RewardDummy() override { return Part("RewardDummy"); }
    tobrins::common::UILocale* Info() override;
    platform::engine::GameObject* ShineParticles() override { return Part("Shine"); }
    platform::engine::GameObject* GivenEffect() override { return Part("Given"); }
    std::vector<platform::engine::GameObject*> UltimatePrizeEffects() override;
    // Each plays its clip and waits while any clip plays; ends cancelled when the view is destroyed.
    platform::task::Task<> PlayBreakAnimation() override;
    platform::task::Task<> PlayShowRewardAnimation() override;
    platform::task::Task<> PlayAppearAnimation() override;
    platform::task::Task<> PlayDisappearAnimation() override;
    // Shows the blast, plays it, hides it again.
    platform::task::Task<> PlayExplosionAnimation() override;
    // The twitch, only while no clip plays (it never cuts another); Stop likewise leaves a playing
    // clip alone.
    void PlayStoneBreakableAnimation() override;
    void StopStoneBreakableAnimation() override;
    storage::RandomIdleAnimationData& RandomIdleAnimationData() override { return idle_; }

    platform::engine::Vector3 EmitterTargetScreenPosition() const override { return targetPosition_; }
    // The crate picture's position; the arguments are not needed.
    void UpdateEmitterTargetWorldPosition(const platform::world::Camera& worldCamera,
                                          const platform::ui::Canvas& canvas) override;

    // The clip player of the crate; nullptr when its template has none.
    platform::ui::UiAnimation* Animation() const;

protected:
    StorageFieldElementView(const StorageFieldElementView& other);
    void Awake() override;
    void OnDestroy() override;

private:
    platform::engine::GameObject* Part(const char* path) const;
    platform::task::Task<> PlayClip(const char* clip);

    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    IStorageRewardView* rewardView_ = nullptr;
    storage::RandomIdleAnimationData idle_;
    platform::reactive::Subject<Position> click_;
    platform::task::CancellationTokenSource cancellation_;
    platform::engine::Vector3 targetPosition_ = platform::engine::Vector3::Zero();
    platform::reactive::Disposable buttonSubscription_;
};

}  // namespace tobrins::ui::window::minigames::storage
