/*
 * Builds the shaft's interface as a tree of named parts and gives the rest of the game setters and
 * click streams over it. Register ties three template keys to the same Build; Awake then finds the
 * parts by name and keeps handles to them. Each setter tests its handle before use and passes
 * values on to a label, an image or an object's visibility, so calls on a part that is gone do
 * nothing. The decisions made here are which automation state shows, which income label shows and
 * when the upgrade marker is refreshed.
 */
#include "field/view/ShaftEntityUiView.h"

#include <utility>

#include "common/UILocale.h"
#include "field/AutomateButtonVisualState.h"
#include "field/view/BonusIncomeUiProvider.h"
#include "field/view/Marker.h"
#include "field/view/ShaftLevelUpButtonView.h"
#include "field/view/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tobrins::field::view {
namespace {

using parts::Label;
using parts::Part;
using parts::Show;
using platform::engine::GameObject;

// The image is added first because the button needs it as its target graphic.
void MakeButton(GameObject& object) {
    auto& background = object.AddComponent<platform::ui::Image>();
    object.AddComponent<platform::ui::Button>().SetTargetGraphic(&background);
}

// Reads the object's own active flag and not its parents', so a card switched on under a hidden
// shaft still counts as shown. A missing object counts as hidden.
bool IsShown(const std::weak_ptr<GameObject>& object) {
    const auto shown = object.lock();
    return shown != nullptr && !shown->IsDestroyed() && shown->ActiveSelf();
}

// Replaces the label's whole parameter list with this one value.
void SetParam(common::UILocale* label, common::LocaleArgument value) {
    if (label != nullptr) {
        label->SetParams({std::move(value)});
    }
}

// Without a button the caller gets a default Observable, so the click getters can pass on a null
// handle as it is.
platform::reactive::Observable<platform::reactive::Unit> ClicksOf(const platform::ui::Button* button) {
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

}  // namespace

std::unique_ptr<platform::engine::Behaviour> ShaftEntityUiView::Clone() const {
    // Nothing is copied: the handles point at this owner's children, and the new view gets its own
    // in Awake.
    return std::make_unique<ShaftEntityUiView>();
}

void ShaftEntityUiView::Register(platform::engine::ViewTemplateRegistry& registry) {
    registry.Register(std::string(ShaftTemplateKey), [](GameObject& root) {
        // The presses are handled after Build, when the whole tree exists.
        Build(root);
        parts::PassPresses(root);
    });
    registry.Register(std::string(SmithyTemplateKey), [](GameObject& root) {
        Build(root);
        parts::PassPresses(root);
    });
    registry.Register(std::string(MirroredShaftTemplateKey), [](GameObject& root) {
        Build(root);
        parts::PassPresses(root);
        // The mirrored shaft opens to the other side: its buttons swap sides with it.
        for (const char* part : {"CollectButton", "AutomateButton", "LevelUp"}) {
            if (GameObject* child = root.FindChild(part)) {
                auto& rect = platform::ui::RectTransform::Of(*child);
                const platform::ui::Vector2 position = rect.AnchoredPosition();
                // Only x changes sign: the automate button goes from 120 to -120, while the
                // collect and level-up buttons, centred at 0, stay where they are.
                rect.SetAnchoredPosition({-position.x, position.y});
            }
        }
    });
}

// The names given to the parts here are the ones Awake asks the binder for, so a renamed part must
// be changed in both places.
ShaftEntityUiView& ShaftEntityUiView::Build(GameObject& root) {
    platform::ui::RectTransform::Of(root).SetSizeDelta({300.0f, 300.0f});
    BuildActivateButton(root);
    // The collect button and the progress bar show only while the shaft works (the work service
    // chooses between them): a shaft not yet activated offers neither.
    GameObject& collect = Part(root, "CollectButton", {0.0f, 60.0f}, {90.0f, 90.0f});
    MakeButton(collect);
    collect.SetActive(false);
    // This label and the next share one spot; SetIncomeTexts shows one and hides the other.
    Label(Part(root, "ResourceAmount", {0.0f, 120.0f}, {200.0f, 36.0f}), "ShaftIncome");
    Label(Part(root, "ResourceAdsAmount", {0.0f, 120.0f}, {200.0f, 36.0f}), "ShaftIncomeAds");
    GameObject& progress = Part(root, "ProgressBar", {0.0f, 60.0f}, {160.0f, 20.0f});
    progress.AddComponent<platform::ui::Image>();
    progress.SetActive(false);
    ShaftLevelUpButtonView::Build(Part(root, "LevelUp", {0.0f, -110.0f}, {220.0f, 90.0f}));
    GameObject& bonus = Part(root, "BonusIncome", {0.0f, 180.0f}, {200.0f, 140.0f});
    BonusIncomeUiProvider::Build(bonus);
    // Hidden until SetBonusIncomeVisible turns it on.
    bonus.SetActive(false);
    GameObject& automate = Part(root, "AutomateButton", {120.0f, 0.0f}, {70.0f, 70.0f});
    MakeButton(automate);
    // Hidden until the automation service gives the button a state to show.
    automate.SetActive(false);
    for (const char* state : {"CantBeAutomated", "CanBeAutomated", "AutomationIsLocked", "IsAutomated"}) {
        // UpdateVisuals shows at most one of these four at a time, so they can lie on top of each
        // other.
        Part(automate, state, {0.0f, 0.0f}, {70.0f, 70.0f}).SetActive(false);
    }
    GameObject& canUpgrade = Part(root, "CanUpgradeCard", {150.0f, 30.0f}, {30.0f, 30.0f});
    Part(canUpgrade, "Marker", {0.0f, 0.0f}, {30.0f, 30.0f}).AddComponent<Marker>();
    canUpgrade.SetActive(false);
    // The view comes last, when all the parts it binds to are there.
    return root.AddComponent<ShaftEntityUiView>();
}

void ShaftEntityUiView::Awake() {
    ThreeStateUiView::Awake();
    // The binder hands out references, so each of these parts is expected to exist, including the
    // ones Build has hidden. Plain objects are kept as weak pointers, so this view does not keep
    // them alive.
    const platform::engine::ViewBinder binder(Owner());
    collectShaftButton_.Reset(&binder.Component<platform::ui::Button>("CollectButton"));
    resourceAmountText_.Reset(&binder.Component<common::UILocale>("ResourceAmount"));
    resourceAdsAmountText_.Reset(&binder.Component<common::UILocale>("ResourceAdsAmount"));
    shaftLevelUpButtonView_.Reset(&binder.Component<ShaftLevelUpButtonView>("LevelUp"));
    activeShaftProgressBar_ = binder.Child("ProgressBar").Weak();
    bonusIncomeUiProvider_.Reset(&binder.Component<BonusIncomeUiProvider>("BonusIncome"));
    automatizeButton_.Reset(&binder.Component<platform::ui::Button>("AutomateButton"));
    cantBeAutomatedState_ = binder.Child("AutomateButton/CantBeAutomated").Weak();
    canBeAutomatedState_ = binder.Child("AutomateButton/CanBeAutomated").Weak();
    automationIsLockedState_ = binder.Child("AutomateButton/AutomationIsLocked").Weak();
    isAutomatedState_ = binder.Child("AutomateButton/IsAutomated").Weak();
    canUpgradeCardState_ = binder.Child("CanUpgradeCard").Weak();
    upgradeCardMarker_.Reset(&binder.Component<Marker>("CanUpgradeCard/Marker"));
}

bool ShaftEntityUiView::IsDestroyed() const {
    return ThreeStateUiView::IsDestroyed();
}

void ShaftEntityUiView::UpdateEmitterOriginWorldPosition() {
    if (const auto* button = collectShaftButton_.Get()) {
        // A copy of the button's place at this moment. Once the button is gone, the last place
        // found is kept.
        emitterOrigin_ = button->Owner().GetTransform().Position();
    }
}

void ShaftEntityUiView::SetAsLastSibling() {
    Owner().SetAsLastSibling();
}

void ShaftEntityUiView::SetCurrentLevelText(std::int32_t level) {
    if (const auto* button = shaftLevelUpButtonView_.Get()) {
        SetParam(button->CurrentLevelText(), level);
    }
}

void ShaftEntityUiView::SetPlusLevelText(std::int32_t levels) {
    if (const auto* button = shaftLevelUpButtonView_.Get()) {
        SetParam(button->PlusLevelText(), levels);
    }
}

void ShaftEntityUiView::SetPriceText(const std::string& token, const std::string& readablePrice) {
    const auto* button = shaftLevelUpButtonView_.Get();
    common::UILocale* price = button != nullptr ? button->PriceText() : nullptr;
    if (price == nullptr) {
        return;
    }
    // The token is replaced only when it differs, and before the parameter, so that the price is
    // filled into the text that will be shown.
    if (price->TokenValue() != token) {
        price->SetNewToken(token);
    }
    SetParam(price, readablePrice);
}

void ShaftEntityUiView::SetCurrentLevelFill(float fill) {
    const auto* button = shaftLevelUpButtonView_.Get();
    // Either the button view or its image may be missing; both cases end in a null image and no
    // change. The fill is passed on as given, without clamping.
    if (auto* image = button != nullptr ? button->CurrentLevelFill() : nullptr) {
        image->SetFillAmount(fill);
    }
}

void ShaftEntityUiView::SetPossibleLevelFill(float fill) {
    const auto* button = shaftLevelUpButtonView_.Get();
    if (auto* image = button != nullptr ? button->PossibleLevelFill() : nullptr) {
        image->SetFillAmount(fill);
    }
}

void ShaftEntityUiView::UpdateLevelUpButtonView(bool isLevelUpAvailable, bool hasBonusLevel) {
    if (auto* button = shaftLevelUpButtonView_.Get()) {
        button->UpdateLevelUpButtonView(isLevelUpAvailable, hasBonusLevel);
    }
}

void ShaftEntityUiView::UpdateBonusLevelEffectVisibility(bool isVisible) {
    if (auto* button = shaftLevelUpButtonView_.Get()) {
        button->UpdateBonusLevelEffectVisibility(isVisible);
    }
}

platform::reactive::Observable<platform::reactive::Unit> ShaftEntityUiView::LevelUpClicks() const {
    const auto* button = shaftLevelUpButtonView_.Get();
    // A missing button view and a missing button inside it are treated alike.
    return ClicksOf(button != nullptr ? button->LevelUpButton() : nullptr);
}

void ShaftEntityUiView::SetBonusIncomeVisible(bool isVisible) {
    if (auto* bonus = bonusIncomeUiProvider_.Get()) {
        bonus->Owner().SetActive(isVisible);
    }
}

void ShaftEntityUiView::PlayBonusIncome(BonusIncomePlay play) {
    auto* bonus = bonusIncomeUiProvider_.Get();
    // The play is dropped when there is no provider to run it.
    if (bonus == nullptr) {
        return;
    }
    // Forget leaves the play running on its own: the call returns at once and the caller is not
    // told when it ends.
    bonus->Play(std::move(play)).Forget();
}

void ShaftEntityUiView::PlayForAdsBoost(const BigInteger& currentIncome, const BigInteger& currentWithoutAds,
                                        std::int32_t adsMultiplier) {
    if (auto* bonus = bonusIncomeUiProvider_.Get()) {
        bonus->PlayForAdsBoost(currentIncome, currentWithoutAds, adsMultiplier).Forget();
    }
}

// Turns the automation info into at most one visible state. Take CantBeAutomated with the rarity
// met and the level not: locked is true, so the locked look shows while isBuyAbsentUnlocked is
// false, and the plain "can't" look shows once it is true.
void ShaftEntityUiView::UpdateVisuals(const field::ShaftAutomationInfo& info, bool isBuyAbsentUnlocked) {
    const bool locked = info.IsRarityRequirementMet && !info.IsLevelRequirementMet;
    const bool cantBeAutomated = info.VisualState == AutomateButtonVisualState::CantBeAutomated;
    // Within CantBeAutomated this condition and the next are exact opposites, so one of the two
    // looks shows and never both.
    const bool showCant = cantBeAutomated && (!locked || isBuyAbsentUnlocked);
    const bool showLocked = cantBeAutomated && locked && !isBuyAbsentUnlocked;
    // Two visual states share one look; the need for a card upgrade makes no difference here.
    const bool showCan = info.VisualState == AutomateButtonVisualState::CanBeAutomatedAfterCardUpgrade ||
                         info.VisualState == AutomateButtonVisualState::CanBeAutomated;
    const bool showAutomated = info.VisualState == AutomateButtonVisualState::IsAutomated;
    Show(cantBeAutomatedState_, showCant);
    Show(automationIsLockedState_, showLocked);
    Show(canBeAutomatedState_, showCan);
    Show(isAutomatedState_, showAutomated);
    if (auto* button = automatizeButton_.Get()) {
        // The locked look is the one that can be seen but not pressed. CantBeAutomated without the
        // lock still takes presses.
        button->SetInteractable(showCant || showCan || showAutomated);
        // A shaft not yet activated, or one before automation is unlocked, shows no button at all.
        button->Owner().SetActive(showCant || showLocked || showCan || showAutomated);
    }
}

platform::reactive::Observable<platform::reactive::Unit> ShaftEntityUiView::AutomateClicks() const {
    return ClicksOf(automatizeButton_.Get());
}

void ShaftEntityUiView::UpdateUpgradeCardState(bool canUpgrade) {
    // Compared with the object itself and not with a remembered value, so repeated calls leave the
    // marker alone. As Build leaves the card hidden, a first call with false changes nothing.
    if (canUpgrade == IsShown(canUpgradeCardState_)) {
        return;
    }
    Show(canUpgradeCardState_, canUpgrade);
    if (auto* marker = upgradeCardMarker_.Get()) {
        // Set after the card's visibility, and only when that visibility has to change.
        marker->SetValue({canUpgrade, MarkerColor::Green, MarkerIcon::Exclamation});
    }
}

void ShaftEntityUiView::SetCollectButtonVisible(bool isVisible) {
    if (auto* button = collectShaftButton_.Get()) {
        button->Owner().SetActive(isVisible);
    }
}

void ShaftEntityUiView::SetProgressBarVisible(bool isVisible) {
    // Independent of SetCollectButtonVisible: the bar and the collect button share a place, so the
    // caller must switch both.
    Show(activeShaftProgressBar_, isVisible);
}

void ShaftEntityUiView::SetIncomeTexts(const std::string& readableAmount, bool isDoubledIncomeVisible) {
    // Both labels get the same amount, so the hidden one is up to date when it is shown. Nothing
    // is doubled here; the caller passes the figure to display.
    SetParam(resourceAmountText_.Get(), readableAmount);
    SetParam(resourceAdsAmountText_.Get(), readableAmount);
    if (auto* plain = resourceAmountText_.Get()) {
        // The two visibilities are opposites, so one income label shows at a time.
        plain->Owner().SetActive(!isDoubledIncomeVisible);
    }
    if (auto* doubled = resourceAdsAmountText_.Get()) {
        doubled->Owner().SetActive(isDoubledIncomeVisible);
    }
}

platform::reactive::Observable<platform::reactive::Unit> ShaftEntityUiView::CollectClicks() const {
    return ClicksOf(collectShaftButton_.Get());
}

}  // namespace tobrins::field::view
