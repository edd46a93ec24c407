#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "field/IShaftUiView.h"
#include "field/IShaftWorkViews.h"
#include "field/view/ThreeStateUiView.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine

namespace tobrins::field::view {

class BonusIncomeUiProvider;
class Marker;
class ShaftLevelUpButtonView;

// The overlay over a shaft: the coins of one fill, the collect button or the progress bar, the
// automate button with its state, the level-up button, the card-upgrade marker and the
// bonus-income block. It holds no game rules: the shaft work, level-up, automation and activation
// services write into it.
//
// Its parts, by path under its object, besides the activate button: "CollectButton",
// "ResourceAmount" and "ResourceAdsAmount" (texts), "ProgressBar", "LevelUp" (the level-up button
// view), "BonusIncome" (the bonus-income block), "AutomateButton" with its state objects
// "CantBeAutomated", "CanBeAutomated", "AutomationIsLocked" and "IsAutomated", "CanUpgradeCard"
// with its "Marker".
class ShaftEntityUiView : public ThreeStateUiView, public IShaftUiView, public IShaftWorkUiView {
public:
    // The three templates the overlay spawner chooses from.
    static constexpr std::string_view ShaftTemplateKey = "ShaftEntityUiView";
    static constexpr std::string_view SmithyTemplateKey = "SmithyEntityUiView";
    static constexpr std::string_view MirroredShaftTemplateKey = "MirroredShaftEntityUiView";

    ShaftEntityUiView() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static void Register(platform::engine::ViewTemplateRegistry& registry);
    // The ordinary shaft's tree under root, this view on root included.
    static ShaftEntityUiView& Build(platform::engine::GameObject& root);

    bool IsDestroyed() const override;

    // Where the coin fly-icons of a collect start: the collect button, taken now.
    void UpdateEmitterOriginWorldPosition();
    platform::engine::Vector3 EmitterOriginScreenPosition() const { return emitterOrigin_; }

    // Level-up button and bonus-income block.
    void SetAsLastSibling() override;
    void SetCurrentLevelText(std::int32_t level) override;
    void SetPlusLevelText(std::int32_t levels) override;
    void SetPriceText(const std::string& token, const std::string& readablePrice) override;
    void SetCurrentLevelFill(float fill) override;
    void SetPossibleLevelFill(float fill) override;
    void UpdateLevelUpButtonView(bool isLevelUpAvailable, bool hasBonusLevel) override;
    void UpdateBonusLevelEffectVisibility(bool isVisible) override;
    platform::reactive::Observable<platform::reactive::Unit> LevelUpClicks() const override;
    void SetBonusIncomeVisible(bool isVisible) override;
    void PlayBonusIncome(BonusIncomePlay play) override;
    void PlayForAdsBoost(const BigInteger& currentIncome, const BigInteger& currentWithoutAds,
                         std::int32_t adsMultiplier) override;

    // Automate button: the state objects shown and whether the button takes clicks.
    void UpdateVisuals(const field::ShaftAutomationInfo& info, bool isBuyAbsentUnlocked) override;
    platform::reactive::Observable<platform::reactive::Unit> AutomateClicks() const override;
    // Nothing when the marker's holder already shows as asked.
    void UpdateUpgradeCardState(bool canUpgrade) override;

    // Shaft work.
    void SetCollectButtonVisible(bool isVisible) override;
    void SetProgressBarVisible(bool isVisible) override;
    void SetIncomeTexts(const std::string& readableAmount, bool isDoubledIncomeVisible) override;
    platform::reactive::Observable<platform::reactive::Unit> CollectClicks() const override;

    platform::ui::Button* CollectShaftButton() const { return collectShaftButton_.Get(); }
    platform::ui::Button* AutomatizeButton() const { return automatizeButton_.Get(); }
    common::UILocale* ResourceAmountText() const { return resourceAmountText_.Get(); }
    common::UILocale* ResourceAdsAmountText() const { return resourceAdsAmountText_.Get(); }
    ShaftLevelUpButtonView* LevelUpButtonView() const { return shaftLevelUpButtonView_.Get(); }
    BonusIncomeUiProvider* BonusIncome() const { return bonusIncomeUiProvider_.Get(); }
    Marker* UpgradeCardMarker() const { return upgradeCardMarker_.Get(); }

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<platform::ui::Button> collectShaftButton_;
    platform::ui::ComponentRef<common::UILocale> resourceAmountText_;
    platform::ui::ComponentRef<common::UILocale> resourceAdsAmountText_;
    platform::ui::ComponentRef<ShaftLevelUpButtonView> shaftLevelUpButtonView_;
    std::weak_ptr<platform::engine::GameObject> activeShaftProgressBar_;
    platform::ui::ComponentRef<BonusIncomeUiProvider> bonusIncomeUiProvider_;
    platform::ui::ComponentRef<platform::ui::Button> automatizeButton_;
    std::weak_ptr<platform::engine::GameObject> cantBeAutomatedState_;
    std::weak_ptr<platform::engine::GameObject> canBeAutomatedState_;
    std::weak_ptr<platform::engine::GameObject> automationIsLockedState_;
    std::weak_ptr<platform::engine::GameObject> isAutomatedState_;
    std::weak_ptr<platform::engine::GameObject> canUpgradeCardState_;
    platform::ui::ComponentRef<Marker> upgradeCardMarker_;
    platform::engine::Vector3 emitterOrigin_{};
};

}  // namespace tobrins::field::view
