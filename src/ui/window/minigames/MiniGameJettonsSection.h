#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "minigames/IMiniGameJettonsSection.h"
#include "minigames/MiniGameJettonsSectionViewData.h"
#include "platform/engine/Behaviour.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
class CanvasGroup;
class UiAnimation;
}  // namespace tobrins::platform::ui
namespace tobrins::ui::common {
class EmitterController;
class SimpleOrigin;
class SimpleTarget;
}  // namespace tobrins::ui::common

namespace tobrins::ui::window::minigames {

// The jettons strip of the mini-game window: the player's jettons, the price of one play, and the
// free and ad rewards with their countdowns. Parts, by path under its object: "Counter/Text" (the
// jettons), "Counter/Icon", "Cost/Text" (the price), "RewardCounter" (the next reward, on the
// reward buttons' row), "Buttons" (the row, which wiggles) with "Buttons/FreeButton",
// "Buttons/AdsButton", "Buttons/AdNotLoadedButton" and "Buttons/NotReadyButton" (whose "Timer" counts
// down to the next ad reward), "RemainingAdRewards", "TimeUntilNextReward" and the hidden label
// template "NotEnoughJettons".
class MiniGameJettonsSection : public platform::engine::Behaviour,
                               public ::tobrins::minigames::IMiniGameJettonsSection {
public:
    using ViewData = ::tobrins::minigames::MiniGameJettonsSectionViewData;

    // The template's keys of the counter texts.
    static constexpr const char* CounterKey = "MiniGameWindowNew_JettonsCounter";
    static constexpr const char* RewardKey = "MiniGameWindowNew_JettonsReward";
    // How long a not-enough label stays.
    static constexpr double NotEnoughLabelSeconds = 2.0;
    // The counter's count over a grant or a payment.
    static constexpr float DefaultJettonAnimationDuration = 0.5f;

    static MiniGameJettonsSection& Build(platform::engine::GameObject& parent);

    MiniGameJettonsSection();
    ~MiniGameJettonsSection() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const ViewData& value) override;
    const ViewData& Value() const { return value_; }

    void SetJettonsCount(const std::string& text) override;
    void SetJettonsCost(const std::string& text) override;
    void SetJettonsCountKey(std::string_view key) override;
    void SetJettonsRewardKey(std::string_view key) override;
    void SetTimeUntilNextFreeJettons(std::chrono::seconds duration) override;
    void SetTimeUntilNextAdReward(std::chrono::seconds duration) override;
    // The strip takes no input while set.
    void SetNeedsInputBlock(bool blocked) override;
    bool IsInputBlocked() const;

    // Counts the jettons text from current to current + delta over the animation's length; ends
    // early (the count stopped) when the token is cancelled or the strip destroyed.
    platform::task::Task<> AnimateJettonCounter(platform::numeric::BigInteger current,
                                                platform::numeric::BigInteger delta,
                                                platform::task::CancellationToken token) override;
    float JettonAnimationDuration() const { return jettonAnimationDuration_; }
    void SetJettonAnimationDuration(float seconds) { jettonAnimationDuration_ = seconds; }

    void PlayButtonWiggleAnimation() override;
    void StopButtonWiggleAnimation() override;
    bool IsButtonWiggling() const;
    // A copy of the not-enough label over the strip for two seconds; copies may overlap.
    void ShowNotEnoughJettonsLabel() override;
    // Jetton icons from the reward counter to the jettons counter, through the emitters the
    // strip was given (none: nothing flies).
    platform::task::Task<> SendRewardJettonsToCounter(platform::task::CancellationToken token) override;
    void SetEmitterController(ui::common::EmitterController* emitters) { emitters_ = emitters; }
    ui::common::EmitterController* EmitterController() const { return emitters_; }

    platform::reactive::Observable<platform::reactive::Unit> AdsJettonRewardClickStream() const override;
    platform::reactive::Observable<platform::reactive::Unit> FreeJettonRewardClickStream() const override;
    platform::task::CancellationToken DestroyToken() const override;

    // Where flying jettons start and land: the counter, and the reward counter of the buttons.
    ui::common::SimpleOrigin& JettonCounterEmitterOrigin() const;
    ui::common::SimpleTarget& JettonCounterEmitterTarget() const;
    ui::common::SimpleOrigin& JettonRewardEmitterOrigin() const;

protected:
    MiniGameJettonsSection(const MiniGameJettonsSection& other);

private:
    void Bind() const;
    platform::reactive::Observable<platform::reactive::Unit> ClicksOf(
        const platform::ui::ComponentRef<platform::ui::Button>& button) const;

    ViewData value_;
    float jettonAnimationDuration_ = DefaultJettonAnimationDuration;
    ui::common::EmitterController* emitters_ = nullptr;
    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> jettonsCounter_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> jettonsRewardCounter_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> jettonsCost_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> notReadyButtonTimer_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> remainingAdRewards_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> timeUntilNextReward_;
    mutable platform::ui::ComponentRef<platform::ui::Button> adIsNotLoadedButton_;
    mutable platform::ui::ComponentRef<platform::ui::Button> adsRewardButton_;
    mutable platform::ui::ComponentRef<platform::ui::Button> freeRewardButton_;
    mutable platform::ui::ComponentRef<platform::ui::Button> notReadyButton_;
    mutable platform::ui::ComponentRef<platform::ui::UiAnimation> buttonAnimation_;
    mutable platform::ui::ComponentRef<platform::ui::CanvasGroup> canvasGroup_;
    mutable std::weak_ptr<platform::engine::GameObject> notEnoughJettonsLabel_;
    mutable std::unique_ptr<ui::common::SimpleOrigin> counterOrigin_;
    mutable std::unique_ptr<ui::common::SimpleTarget> counterTarget_;
    mutable std::unique_ptr<ui::common::SimpleOrigin> rewardOrigin_;
};

}  // namespace tobrins::ui::window::minigames
