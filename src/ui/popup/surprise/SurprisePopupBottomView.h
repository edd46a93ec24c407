#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "meta/SurpriseOpeningData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
class CanvasGroup;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::surprise {

// The bottom panel of the surprise popup: the hint to pick a box, or the buttons (take the rewards
// or continue, and the price of the next box: by gems, by an ad, or the gems or ad it lacks).
//
//   BottomPanel
//     Hint                  text
//     Buttons
//       NextRewardButton    Label: the price of the next box
//       NotEnoughGemsButton Label: the same price, opening the shop
//       AdNotLoadedButton
//       TakeRewardsButton   while a box is left
//       ContinueButton      once every box is open
class SurprisePopupBottomView : public platform::engine::Behaviour {
public:
    enum class VisualState : std::int32_t { Hidden = 0, Hint = 1, Buttons = 2 };

    struct ViewData {
        // The price of the next box; none once every box is open.
        std::optional<meta::SurpriseOpeningData> OpeningData;
        platform::numeric::BigInteger Gems;
        bool IsAdLoaded = false;
    };

    // Seconds.
    struct Timings {
        double HintFadeDuration = 0.2;
        double ButtonsDelay = 0.15;
        double HintDelay = 0.1;
        double ButtonsFadeDuration = 0.2;
    };

    static constexpr const char* kRubyPriceToken = "SurpriseWindow_UnlockMore_Ruby";
    static constexpr const char* kAdsPriceToken = "SurpriseWindow_UnlockMore_Ads";

    static SurprisePopupBottomView& Build(platform::engine::GameObject& parent);

    void SetValue(const ViewData& value);
    // Nothing happens when the state is the one shown.
    void SetState(VisualState state);
    VisualState State() const { return state_; }
    void SetTimings(const Timings& timings) { timings_ = timings; }

    // The take-rewards and continue buttons.
    platform::reactive::Observable<platform::reactive::Unit> CompleteClickStream() const;
    platform::reactive::Observable<platform::reactive::Unit> NextRewardClickStream() const;
    platform::reactive::Observable<platform::reactive::Unit> NotEnoughGemsClickStream() const;

    platform::ui::Button* NextRewardButton() const { return nextReward_.Get(); }
    platform::ui::Button* NotEnoughGemsButton() const { return notEnoughGems_.Get(); }
    platform::ui::Button* AdNotLoadedButton() const { return adNotLoaded_.Get(); }
    platform::ui::Button* TakeRewardsButton() const { return takeRewards_.Get(); }
    platform::ui::Button* ContinueButton() const { return continue_.Get(); }
    tobrins::common::UILocale* NextRewardText() const { return nextRewardText_.Get(); }
    tobrins::common::UILocale* NotEnoughGemsText() const { return notEnoughGemsText_.Get(); }
    platform::ui::CanvasGroup* Hint() const { return hint_.Get(); }
    platform::ui::CanvasGroup* Buttons() const { return buttons_.Get(); }
    // A button that is shown and takes taps: its object is active and the buttons take taps.
    bool Offers(const platform::ui::Button* button) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::ui::ComponentRef<platform::ui::CanvasGroup> hint_;
    platform::ui::ComponentRef<platform::ui::CanvasGroup> buttons_;
    platform::ui::ComponentRef<platform::ui::Button> nextReward_;
    platform::ui::ComponentRef<platform::ui::Button> notEnoughGems_;
    platform::ui::ComponentRef<platform::ui::Button> adNotLoaded_;
    platform::ui::ComponentRef<platform::ui::Button> takeRewards_;
    platform::ui::ComponentRef<platform::ui::Button> continue_;
    platform::ui::ComponentRef<tobrins::common::UILocale> nextRewardText_;
    platform::ui::ComponentRef<tobrins::common::UILocale> notEnoughGemsText_;
    platform::engine::tween::Sequence fades_;
    Timings timings_;
    // Both faded out until a state is set.
    VisualState state_ = VisualState::Hidden;
};

}  // namespace tobrins::ui::popup::surprise
