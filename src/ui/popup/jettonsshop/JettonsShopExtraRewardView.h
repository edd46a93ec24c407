#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "ui/popup/jettonsshop/JettonsShopViewData.h"

namespace tobrins::platform::engine::animation {
class Animator;
}

namespace tobrins::ui::popup::jettonsshop {

// The bonus bar of the jettons shop: the jettons spent against the next extra reward, its reward
// cell with a button to claim it once reached, and a check mark when every one is claimed. Parts:
// "Bar" with "Bar/Fill" (the filled part) and "Bar/Text", "Reward" (a reward cell), "RewardButton",
// "CheckMark" (faded in) and "Particles" (the glow of a claimable reward).
class JettonsShopExtraRewardView : public platform::engine::Behaviour {
public:
    using ViewData = JettonsShopExtraRewardViewData;
    static constexpr const char* ProgressToken = "JettonsShopPopup_Progress";
    static constexpr std::string_view GetJettonTrigger = "GetJetton";
    static constexpr std::string_view StartAnimationTrigger = "StartAnimation";

    static JettonsShopExtraRewardView& Build(platform::engine::GameObject& parent, const char* name);
    JettonsShopExtraRewardView();
    ~JettonsShopExtraRewardView() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value);
    const ViewData& Value() const { return value_; }
    platform::reactive::Observable<platform::reactive::Unit> RewardClicked() const;
    platform::reactive::Observable<std::string> InfoButtonClicked() const;

    // The bar's take of a jetton: its animator's "GetJetton", then the jetton animation's length.
    platform::task::Task<> PlayJettonsAnimation(platform::task::CancellationToken token);
    // The claim: the reward animator's "StartAnimation", the check mark fading in, then the reward
    // animation's length. A cancellation ends it silently.
    platform::task::Task<> PlayRewardAnimation(platform::task::CancellationToken token);

    float FillAmount() const;
    float CheckMarkAlpha() const;
    bool IsRewardButtonEnabled() const;
    bool AreParticlesPlaying() const;

    double JettonAnimationDuration = 0.15;
    double RewardAnimationDuration = 1.2;

protected:
    JettonsShopExtraRewardView(const JettonsShopExtraRewardView& other);

private:
    platform::engine::animation::Animator& JettonAnimator();
    platform::engine::animation::Animator& RewardAnimator();

    ViewData value_;
    std::unique_ptr<platform::engine::animation::Animator> jettonAnimator_;
    std::unique_ptr<platform::engine::animation::Animator> rewardAnimator_;
};

}  // namespace tobrins::ui::popup::jettonsshop
