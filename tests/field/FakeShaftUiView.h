/*
 * Records calls in place of a real shaft overlay. Plain setters overwrite a public field, so a
 * test sees the last value, while the bonus, ads and automation calls append to lists that keep
 * their number and order. In the other direction, the click methods push an event through the
 * subjects whose streams are given to the code under test.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "field/IShaftUiView.h"
#include "platform/reactive/Subject.h"

namespace tobrins::field::test_support {

// A shaft overlay that remembers what the shaft services wrote into it and clicks on demand.
class FakeShaftUiView final : public IShaftUiView {
public:
    bool IsDestroyed() const override { return destroyed; }
    void SetAsLastSibling() override { ++lastSiblingCalls; }

    void SetCurrentLevelText(std::int32_t level) override { currentLevelText = level; }
    void SetPlusLevelText(std::int32_t levels) override { plusLevelText = levels; }
    void SetPriceText(const std::string& token, const std::string& readablePrice) override {
        priceToken = token;
        priceText = readablePrice;
    }
    void SetCurrentLevelFill(float fill) override { currentLevelFill = fill; }
    void SetPossibleLevelFill(float fill) override { possibleLevelFill = fill; }
    // Stores both flags as given; they do not hold back ClickLevelUp, which fires in either state.
    void UpdateLevelUpButtonView(bool isLevelUpAvailable, bool hasBonusLevel) override {
        isLevelUpClickable = isLevelUpAvailable;
        isBonusInReach = hasBonusLevel;
    }
    void UpdateBonusLevelEffectVisibility(bool isVisible) override { bonusEffectVisible = isVisible; }
    platform::reactive::Observable<platform::reactive::Unit> LevelUpClicks() const override {
        return levelUpClicks;
    }

    void SetBonusIncomeVisible(bool isVisible) override { bonusIncomeVisible = isVisible; }
    void PlayBonusIncome(BonusIncomePlay play) override { plays.push_back(std::move(play)); }
    void PlayForAdsBoost(const BigInteger& currentIncome, const BigInteger& currentWithoutAds,
                         std::int32_t adsMultiplier) override {
        adsBoosts.push_back({currentIncome, currentWithoutAds, adsMultiplier});
    }

    // Keeps only the visual state out of the info, so a test cannot check its other values here.
    void UpdateVisuals(const field::ShaftAutomationInfo& info, bool isBuyAbsentUnlocked) override {
        automationStates.push_back({info.VisualState, isBuyAbsentUnlocked});
    }
    platform::reactive::Observable<platform::reactive::Unit> AutomateClicks() const override {
        return automateClicks;
    }
    void UpdateUpgradeCardState(bool canUpgrade) override { upgradeCardMarker = canUpgrade; }

    // A click as the level-up button passes it on (the button view decides clickability itself).
    void ClickLevelUp() { levelUpClicks.OnNext(); }
    void ClickAutomate() { automateClicks.OnNext(); }

    // Holds the amounts by value, so an entry stays valid after the arguments of the call are
    // gone.
    struct AdsBoost {
        BigInteger currentIncome;
        BigInteger currentWithoutAds;
        std::int32_t multiplier = 0;
    };
    struct AutomationState {
        field::AutomateButtonVisualState state;
        bool isBuyAbsentUnlocked = false;
    };

    // Nothing in this class changes it; a test sets it to make the view report itself as
    // destroyed.
    bool destroyed = false;
    int lastSiblingCalls = 0;
    // Starts at -1 so that a written 0 can be told from no call at all.
    std::int32_t currentLevelText = -1;
    std::int32_t plusLevelText = -1;
    std::string priceToken;
    std::string priceText;
    float currentLevelFill = -1;
    float possibleLevelFill = -1;
    // False both before the first update and after an update with false, so a test that must tell
    // these apart has to set it first.
    bool isLevelUpClickable = false;
    bool isBonusInReach = false;
    bool bonusEffectVisible = false;
    // Empty until the first call, which separates "told to hide" from "never told".
    std::optional<bool> bonusIncomeVisible;
    std::vector<BonusIncomePlay> plays;
    std::vector<AdsBoost> adsBoosts;
    std::vector<AutomationState> automationStates;
    std::optional<bool> upgradeCardMarker;
    platform::reactive::Subject<platform::reactive::Unit> levelUpClicks;
    platform::reactive::Subject<platform::reactive::Unit> automateClicks;
};

}  // namespace tobrins::field::test_support
