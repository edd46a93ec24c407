#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "config/ContentConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "ui/adventure/AdventureBonusRewardState.h"

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::config {
class ChestsConfig;
}
namespace tobrins::platform::engine {
class GameObject;
namespace animation {
class Animator;
}
}  // namespace tobrins::platform::engine
namespace tobrins::platform::ui {
class Button;
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::adventure {

// One compass bonus reward of the strip: the reward's picture on a button that is pressable only
// while the reward is ready to collect; a press publishes the reward's compass count. Parts:
// "Button" with its "Button/Reward" picture. The animator plays "Normal", "Active" (ready) or
// "Collect".
class AdventureBonusRewardItemVisual : public platform::engine::Behaviour {
public:
    static constexpr std::string_view TemplateKey = "AdventureBonusRewardItemVisual";
    static constexpr std::string_view NormalStateAnimationName = "Normal";
    static constexpr std::string_view ReadyToCollectStateAnimationName = "Active";
    static constexpr std::string_view CollectStateAnimationName = "Collect";
    // The button's frame by state.
    static constexpr std::string_view FrameSprite = "adventure.bonus.frame";
    static constexpr std::string_view ActiveFrameSprite = "adventure.bonus.frame.active";
    static constexpr std::string_view CollectedFrameSprite = "adventure.bonus.frame.collected";

    AdventureBonusRewardItemVisual() = default;
    AdventureBonusRewardItemVisual(const AdventureBonusRewardItemVisual& other);
    ~AdventureBonusRewardItemVisual() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    static AdventureBonusRewardItemVisual& Build(platform::engine::GameObject& root);
    static platform::engine::animation::AnimatorController DefaultAnimator();

    // The services outlive the item.
    void Initialize(std::shared_ptr<const tobrins::common::ISpriteProvider> spriteProvider,
                    const config::ChestsConfig* chestsConfig);
    void UpdateStateAndVisual(std::int32_t key, AdventureBonusRewardState state,
                              const config::ContentConfig& content);
    platform::reactive::Observable<std::int32_t> ClickStream() const { return _clickStream.AsObservable(); }

    // The sprite name of a reward row; empty when the row's kind has none.
    static std::string RewardSpriteKey(const config::ContentConfig& content,
                                       const config::ChestsConfig* chests);

    std::int32_t Key() const { return _key; }
    AdventureBonusRewardState State() const { return _state; }
    platform::ui::Button* Button() const;
    platform::ui::Image* RewardImage() const;
    platform::engine::animation::Animator* Animator() const { return animator_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EnsureAnimator();
    void Bind();
    void ShowFrame();

    platform::engine::GameObject* button_ = nullptr;
    platform::engine::GameObject* rewardImage_ = nullptr;
    std::unique_ptr<platform::engine::animation::Animator> animator_;
    platform::reactive::Subject<std::int32_t> _clickStream;
    std::shared_ptr<const tobrins::common::ISpriteProvider> _spriteProvider;
    const config::ChestsConfig* _chestsConfig = nullptr;
    std::int32_t _key = 0;
    AdventureBonusRewardState _state = AdventureBonusRewardState::None;
    bool bound_ = false;
};

}  // namespace tobrins::ui::adventure
