#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::platform::engine::animation {
class Animator;
}

namespace tobrins::ui::window::gamehud {

// The piggy-bank button's animations by name: the button, its bubble and its full label each run
// on a layer of their own, so one can restart without cutting the others.
class PiggyBankHudAnimatorWrapper {
public:
    enum class AnimationLayer : std::int32_t { Button = 0, Bubble = 1, TextFull = 2 };

    enum class AnimationType : std::int32_t {
        ButtonGetRubies = 0,
        ButtonSendRubies = 1,
        ButtonFull = 2,
        ButtonNormal = 3,
        ButtonGetRubiesFull = 4,
        BubbleShow = 5,
        BubbleHide = 6,
        BubbleNormal = 7,
        TextFullNormal = 8,
        TextFullAttention = 9,
        TextFullShow = 10,
        TextFullHide = 11,
    };

    struct AnimationInfo {
        std::string Name;
        std::int32_t NameHash = 0;
        std::int32_t LayoutIndex = 0;
        AnimationLayer Layout = AnimationLayer::Button;
    };

    static constexpr std::string_view LogPrefix = "PiggyBankHudAnimatorWrapper> ";

    // The animator may be null (a template without one): every play then does nothing.
    explicit PiggyBankHudAnimatorWrapper(platform::engine::animation::Animator* animator);

    // Sets the animator's speed (shared by its layers) and plays the type's state on its layer;
    // with isWithForceRestart the layer's current state is restarted first.
    void PlayAnimation(AnimationType type, float speed, bool isWithForceRestart);
    // The exits of the bubble's show state; none (after an error line) when the animator carries no
    // PiggyBankBubbleShowAnimationEndTrigger.
    std::optional<platform::reactive::Observable<platform::reactive::Unit>> BubbleShowAnimationEndStream() const;
    // Later plays do nothing.
    void Dispose() { isDisposed_ = true; }
    bool IsDisposed() const { return isDisposed_; }
    void LogError(std::string_view message) const;

    const std::map<AnimationType, AnimationInfo>& AnimationInfoByType() const { return animationInfoByType_; }
    static std::string ToString(AnimationType type);

private:
    platform::engine::animation::Animator* animator_;
    std::map<AnimationType, AnimationInfo> animationInfoByType_;
    bool isDisposed_ = false;
};

}  // namespace tobrins::ui::window::gamehud
