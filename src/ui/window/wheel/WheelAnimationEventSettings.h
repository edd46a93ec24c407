#pragma once

#include <string>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::platform::engine::animation {
class Animator;
struct AnimationClip;
}  // namespace tobrins::platform::engine::animation

namespace tobrins::ui::window::wheel {

// The moment of the reward animation at which the won reward starts to fly: an event placed on the
// reward clip of the view's own animator, raising RewardedTimeStream once per play of the clip.
class WheelAnimationEventSettings {
public:
    static constexpr const char* DefaultClip = "WheelShowReward";
    static constexpr double DefaultRewardedTime = 0.6;
    static constexpr const char* EventFunction = "WheelRewardedTime";

    WheelAnimationEventSettings() = default;
    WheelAnimationEventSettings(std::string clip, double rewardedTime)
        : clip_(std::move(clip)), rewardedTime_(rewardedTime) {}
    WheelAnimationEventSettings(const WheelAnimationEventSettings&) = delete;
    WheelAnimationEventSettings& operator=(const WheelAnimationEventSettings&) = delete;

    // Places the event at min(rewarded time, clip length) on the clip, once per animator; false,
    // with nothing added, when the animator has no such clip.
    bool SetEvent(platform::engine::animation::Animator& animator);
    void SendEvent() { rewardedTimeSubject_.OnNext(platform::reactive::Unit{}); }
    static bool GetTargetClip(const platform::engine::animation::Animator& animator, const std::string& name,
                              const platform::engine::animation::AnimationClip*& clip);

    bool HasEvent() const { return static_cast<bool>(handler_); }
    platform::reactive::Observable<platform::reactive::Unit> RewardedTimeStream() const {
        return rewardedTimeSubject_.AsObservable();
    }

private:
    std::string clip_ = DefaultClip;
    double rewardedTime_ = DefaultRewardedTime;
    platform::engine::animation::Animator* animator_ = nullptr;
    platform::reactive::Disposable handler_;
    platform::reactive::Subject<platform::reactive::Unit> rewardedTimeSubject_;
};

}  // namespace tobrins::ui::window::wheel
