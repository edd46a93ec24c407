#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/wheel/WheelAnimationEventSettings.h"
#include "ui/window/wheel/WheelSlotViewData.h"

namespace tobrins::platform::engine::animation {
class Animator;
}
namespace tobrins::platform::ui {
class Button;
}
namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::window::wheel {

class WheelAnimationReward;
class WheelContainerProvider;

// The panel state the wheel window draws.
struct WheelPanelState {
    bool IsBusy = false;
    bool HasFree = false;
    std::int32_t AdsCount = 0;
    std::int32_t MaxAdsCount = 0;
    std::chrono::seconds RefillTime{0};
    std::string AdsButtonToken;
    bool AdReady = false;

    friend bool operator==(const WheelPanelState&, const WheelPanelState&) = default;
};

// The wheel window: the "Header" (title, "CloseButton"), the wheel ("Wheel", see
// WheelContainerProvider), the reward view ("Reward", see WheelAnimationReward) that the reward
// animation shows after a spin, and the "Panel" under the wheel with "FreeButton", "AdsButton"
// (its "Label" says whether an ad is watched), "NotReadyButton", "AdNotLoaded" and "AdsInfo" with
// the ad spins' "Counter" and "Timer".
class WheelWindowProvider : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "WheelWindowProvider";
    static constexpr std::string_view TemplateKey = "WheelWindow";
    static constexpr const char* TitleToken = "WheelWindow_Title";
    static constexpr const char* AdsCounterToken = "WheelAdsCounter";
    static constexpr const char* AdsTimerToken = "WheelAdsTimer";
    static constexpr const char* ShowRewardTrigger = "ShowReward";
    static constexpr const char* ShowWheelAfterRewardTrigger = "ShowWheelAfterReward";
    static constexpr const char* IdleState = "WheelIdle";
    static constexpr const char* ShowRewardState = "WheelShowReward";
    // The reward clip's length.
    static constexpr double ShowRewardSeconds = 1.5;

    static void Build(platform::engine::GameObject& root);

    WheelWindowProvider();
    ~WheelWindowProvider() override;
    std::string_view WindowType() const override { return ViewType; }
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<WheelWindowProvider>();
    }

    // The buttons' clicks reach OnSpinClick; the reward clip gets its timing event. Once.
    void Initialize();
    void UpdateView(const WheelPanelState& state);
    const WheelPanelState& PanelState() const { return panel_; }
    // The reward view takes the data and the reward animation starts.
    void ShowReward(const WheelAnimationRewardData& data);
    // A spin button's click: the reward shown is put away first, then SpinClickStream tells.
    void OnSpinClick();

    WheelContainerProvider* Wheel() const;
    WheelAnimationReward* EmitterOrigin() const;
    platform::engine::animation::Animator* RewardAnimation() const { return rewardAnimation_.get(); }
    WheelAnimationEventSettings& AnimationEvent() { return animationEvent_; }

    platform::ui::Button* FreeButton() const;
    platform::ui::Button* AdsButton() const;
    platform::ui::Button* NotReadyButton() const;
    platform::ui::Button* CloseButton() const;
    platform::engine::GameObject* AdNotLoaded() const;
    platform::engine::GameObject* AdsInfoRoot() const;
    tobrins::common::UILocale* AdsSpinCounterText() const;
    tobrins::common::UILocale* AdsSpinTimerText() const;
    tobrins::common::UILocale* AdsButtonLocale() const;
    bool IsAdsButtonVisible() const;

    platform::reactive::Observable<platform::reactive::Unit> SpinClickStream() const {
        return spinClick_.AsObservable();
    }
    // The timing event of each reward animation.
    platform::reactive::Observable<platform::reactive::Unit> RewardedTime() const {
        return animationEvent_.RewardedTimeStream();
    }
    // Each reward animation that came to its end (or was put away before it).
    platform::reactive::Observable<platform::reactive::Unit> RewardAnimationEndedStream() const {
        return rewardAnimationEnded_.AsObservable();
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowRewardView(bool shown) const;

    std::unique_ptr<platform::engine::animation::Animator> rewardAnimation_;
    WheelAnimationEventSettings animationEvent_;
    WheelPanelState panel_;
    platform::reactive::Subject<platform::reactive::Unit> spinClick_;
    platform::reactive::Subject<platform::reactive::Unit> rewardAnimationEnded_;
    bool initialized_ = false;
    // A reward animation was started and has not been reported ended.
    bool rewardPlaying_ = false;
    bool rewardEntered_ = false;
};

}  // namespace tobrins::ui::window::wheel
