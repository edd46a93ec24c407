#pragma once

#include <memory>

#include "config/UniversalRewardType.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/watchad/WatchAdRewardContainerParams.h"

namespace tobrins::common {
class ISpriteProvider;
class UILocale;
}  // namespace tobrins::common
namespace tobrins::field {
class Entity;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui::common {
class Worker3dView;
}
namespace tobrins::ui::window::rewards {
class ChestOpenPortraitView;
}

namespace tobrins::ui::popup::watchad {

// The picture of what a mystery barrel holds: a portrait item for gems, coins and elixir, or the
// tobrin or the dynamite on the interface's 3D layer with its level.
//
//   Reward (the portrait item, made at Initialize), RewardValue, RawRewardImage,
//   3dContainer (Worker, Dynamite, the tobrin's view)
class WatchAdRewardContainer : public platform::engine::Behaviour {
public:
    static constexpr const char* LevelKey = "CardLevelText";
    static constexpr const char* ValueKey = "SimpleText";

    // The parts, under parent.
    static WatchAdRewardContainer& Build(platform::engine::GameObject& parent);

    void Initialize(WatchAdRewardContainerParams params);
    void FillReward(const field::Entity* entity, const tobrins::common::ISpriteProvider& spriteProvider,
                    config::UniversalRewardType type,
                    const config::WorkersAbTestService* workersAbTestService);
    // The raw image (a tobrin, a dynamite or nothing) in place of the portrait item.
    void SwitchImage(bool toRawImage);

    window::rewards::ChestOpenPortraitView* Reward() const { return reward_.Get(); }
    tobrins::common::UILocale* RewardValue() const { return rewardValue_.Get(); }
    platform::engine::GameObject* Part(const char* path) const;

protected:
    void Awake() override;

private:
    void ShowWorker(std::int32_t level, const field::Entity& worker,
                    const config::WorkersAbTestService* workersAbTestService);

    WatchAdRewardContainerParams params_;
    platform::ui::ComponentRef<window::rewards::ChestOpenPortraitView> reward_;
    platform::ui::ComponentRef<tobrins::common::UILocale> rewardValue_;
    platform::ui::ComponentRef<ui::common::Worker3dView> worker3dView_;
};

}  // namespace tobrins::ui::popup::watchad
