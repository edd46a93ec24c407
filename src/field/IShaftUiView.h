#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "field/ShaftAutomationInfo.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::field {

class Shaft;

// A shaft's overlay as the level-up, automation and card-marker services drive it: the level-up
// button, the bonus-income block, the automate button and the card-upgrade marker. The game's
// shaft overlay view implements it; the services hold it weakly and skip a destroyed one.
class IShaftUiView {
public:
    using BigInteger = platform::numeric::BigInteger;

    // One run of the bonus-income block after a bonus level: labels count from the start values
    // to the end values; OnComplete gets the final elixirs when the run ends without being cut off.
    struct BonusIncomePlay {
        BigInteger StartMultiplier;
        BigInteger EndMultiplier;
        BigInteger StartIncome;
        BigInteger EndIncome;
        BigInteger StartElixirs;
        BigInteger EndElixirs;
        std::function<void(const BigInteger&)> OnComplete;
    };

    virtual ~IShaftUiView() = default;

    // The view's scene object is gone.
    virtual bool IsDestroyed() const = 0;
    // Draws the overlay over its siblings.
    virtual void SetAsLastSibling() = 0;

    // Level-up button.
    virtual void SetCurrentLevelText(std::int32_t level) = 0;
    virtual void SetPlusLevelText(std::int32_t levels) = 0;
    // The price text: a locale token with the readable price as its one parameter.
    virtual void SetPriceText(const std::string& token, const std::string& readablePrice) = 0;
    virtual void SetCurrentLevelFill(float fill) = 0;
    virtual void SetPossibleLevelFill(float fill) = 0;
    virtual void UpdateLevelUpButtonView(bool isLevelUpAvailable, bool hasBonusLevel) = 0;
    virtual void UpdateBonusLevelEffectVisibility(bool isVisible) = 0;
    // Clicks of the level-up button; the stream ends with the button.
    virtual platform::reactive::Observable<platform::reactive::Unit> LevelUpClicks() const = 0;

    // Bonus-income block.
    virtual void SetBonusIncomeVisible(bool isVisible) = 0;
    // Started, not awaited: the block may wait until it is shown. A run started while one plays
    // merges into it.
    virtual void PlayBonusIncome(BonusIncomePlay play) = 0;
    virtual void PlayForAdsBoost(const BigInteger& currentIncome, const BigInteger& currentWithoutAds,
                                 std::int32_t adsMultiplier) = 0;

    // Automate button: the state objects and clickability for this automation info.
    virtual void UpdateVisuals(const ShaftAutomationInfo& info, bool isBuyAbsentUnlocked) = 0;
    // Clicks of the automate button; the stream ends with the button.
    virtual platform::reactive::Observable<platform::reactive::Unit> AutomateClicks() const = 0;

    // Shows or hides the card-upgrade marker.
    virtual void UpdateUpgradeCardState(bool canUpgrade) = 0;

protected:
    IShaftUiView() = default;
    IShaftUiView(const IShaftUiView&) = default;
    IShaftUiView& operator=(const IShaftUiView&) = default;
};

// A shaft and its overlay, as the overlay view spawner announces them when it adds or removes one.
using ShaftUiViewPair = std::pair<std::shared_ptr<Shaft>, std::shared_ptr<IShaftUiView>>;
// The overlay of a shaft, or none when it has none (yet).
using ShaftUiViewLookup = std::function<std::shared_ptr<IShaftUiView>(const Shaft&)>;

}  // namespace tobrins::field
