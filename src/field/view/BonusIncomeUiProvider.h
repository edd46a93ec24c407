#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "field/view/BonusIncomeUiProviderData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
namespace animation {
class Animator;
}
}  // namespace tobrins::platform::engine

namespace tobrins::field::view {

// The block of a shaft's overlay that celebrates a bonus level (the income multiplied, the elixirs
// paid) or an ads boost (the income doubled), with counting labels over an animation.
//
// Its parts, by path under its object: "Resources" (the bonus block) with "Resources/Income",
// "Resources/Multiplier" and "Resources/Elixirs"; "Ads" (the boost block) with "Ads/Income" and
// "Ads/Multiplier"; "ElixirOrigin" (where the elixir fly-icons start). The animation runs on an
// animator of the template's controller, with the triggers "Play", "ShowAgain" and
// "ShowAdsMultiply"; the bonus labels wait for the first state update at the end of its pass
// (normalized time 1) of a state carrying an ObservableStateMachineBehaviour. A controller without
// such states does not hold the labels back.
class BonusIncomeUiProvider : public platform::engine::Behaviour {
public:
    using BigInteger = platform::numeric::BigInteger;

    struct Settings {
        // Frames between the start of the block's animation and the labels' counting.
        std::int32_t labelAnimationFrameDelay = 10;
        double labelAnimationDuration = 1.0;
        double adsLabelAnimationDuration = 0.5;
        // None: DefaultAnimator().
        std::optional<platform::engine::animation::AnimatorController> animator;
    };

    static constexpr std::string_view PlayTrigger = "Play";
    static constexpr std::string_view ShowAgainTrigger = "ShowAgain";
    static constexpr std::string_view ShowAdsMultiplyTrigger = "ShowAdsMultiply";

    BonusIncomeUiProvider();
    explicit BonusIncomeUiProvider(Settings settings);
    ~BonusIncomeUiProvider() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The template's tree under root, this view on root included.
    static BonusIncomeUiProvider& Build(platform::engine::GameObject& root);
    static BonusIncomeUiProvider& Build(platform::engine::GameObject& root, Settings settings);
    // A state each for the three triggers; the bonus states end their pass after a second.
    static platform::engine::animation::AnimatorController DefaultAnimator();

    // After a bonus level. A play while another one counts merges into it: it goes on from the
    // other's end values, multiplies the multipliers and adds the elixirs, and only the merged run
    // completes. A hidden block waits until it is shown (or destroyed).
    platform::task::Task<> Play(BonusIncomeUiProviderData data);
    // After the doubled-income popup switched the boost on: the boost block counts the income up to
    // its doubled amount and stays shown until the next Play or the end of the view.
    platform::task::Task<> PlayForAdsBoost(BigInteger currentIncome, BigInteger currentWithoutAds,
                                           std::int32_t adsMultiplier);
    // Until the block is active in the scene; ends canceled with the token.
    platform::task::Task<> WaitForActivated(platform::task::CancellationToken token);

    void UpdateEmitterOriginWorldPosition();
    platform::engine::Vector3 EmitterOriginScreenPosition() const { return emitterOrigin_; }

    // A bonus run is counting now.
    bool IsAnimating() const { return animationRunning_; }
    platform::engine::animation::Animator* Animator() const { return animator_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::task::Task<> AnimateLabels(BonusIncomeUiProviderData data, std::int32_t labelDelay,
                                         platform::task::CancellationToken token);
    // Completes at the first state update at normalized time 1 of an observed state; at once
    // without observed states; canceled with the token.
    platform::task::Task<> StatePassEnded(platform::task::CancellationToken token);
    void SetTrigger(std::string_view trigger);
    // A block that starts hidden is asked to play before its Awake; it binds its parts then.
    void EnsureBound();

    Settings settings_;
    platform::ui::ComponentRef<common::UILocale> incomeLabel_;
    platform::ui::ComponentRef<common::UILocale> multiplierLabel_;
    platform::ui::ComponentRef<common::UILocale> elixirsLabel_;
    platform::ui::ComponentRef<common::UILocale> incomeAdsLabel_;
    platform::ui::ComponentRef<common::UILocale> multiplierAdsLabel_;
    std::weak_ptr<platform::engine::GameObject> bonusResourcesContainer_;
    std::weak_ptr<platform::engine::GameObject> adsAnimationObject_;
    std::weak_ptr<platform::engine::GameObject> elixirEmitterOrigin_;
    std::unique_ptr<platform::engine::animation::Animator> animator_;

    bool bound_ = false;
    bool animationRunning_ = false;
    std::uint64_t animationGeneration_ = 0;
    std::optional<BonusIncomeUiProviderData> cachedData_;
    std::unique_ptr<platform::task::CancellationTokenSource> cancellation_ =
        std::make_unique<platform::task::CancellationTokenSource>();
    platform::engine::Vector3 emitterOrigin_{};
};

}  // namespace tobrins::field::view
