/*
 * Builds the level-up button's tree and turns "a level is affordable" and "a bonus level is within
 * reach" into its look. Build names the parts and Awake binds them by the same paths, so a renamed
 * part must change in both. Each update works everything out again from its arguments and
 * isInteractable_, so a lock has to be set before the update that should show it. The fly-icon
 * places are separate: they are read on request and remembered.
 */
#include "field/view/ShaftLevelUpButtonView.h"

#include <string>

#include "common/UILocale.h"
#include "field/view/Marker.h"
#include "field/view/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tobrins::field::view {

// Defined here because the header's Sprites defaults call it, which spares the header from
// including Marker.
platform::assets::Sprite detail::SpriteNamed(const char* name) {
    return Marker::SpriteNamed(name);
}

namespace {

using parts::Label;
using parts::Part;
using parts::Show;
using platform::engine::GameObject;

void Fill(GameObject& object) {
    auto& image = object.AddComponent<platform::ui::Image>();
    image.SetType(platform::ui::ImageType::Filled);
    image.SetFillMethod(platform::ui::FillMethod::Horizontal);
    // Empty until a fill is written: 0.25 then shows 50 units of the 200-unit width.
    image.SetFillAmount(0.0f);
}

platform::engine::Vector3 PositionOf(const std::weak_ptr<GameObject>& object,
                                     platform::engine::Vector3 fallback) {
    const auto place = object.lock();
    return place != nullptr && !place->IsDestroyed() ? place->GetTransform().Position() : fallback;
}

}  // namespace

// Sprites{} runs its SpriteNamed defaults now, so the pictures are looked up at each such
// construction and not once for the program.
ShaftLevelUpButtonView::ShaftLevelUpButtonView() : ShaftLevelUpButtonView(Sprites{}) {}

ShaftLevelUpButtonView::ShaftLevelUpButtonView(Sprites sprites) : sprites_(std::move(sprites)) {}

ShaftLevelUpButtonView& ShaftLevelUpButtonView::Build(GameObject& root) {
    return Build(root, Sprites{});
}

std::unique_ptr<platform::engine::Behaviour> ShaftLevelUpButtonView::Clone() const {
    // Only the sprites carry over. The clone binds its parts in its own Awake, starts interactable
    // even if this view is locked, and has its fly-icon places at zero.
    return std::make_unique<ShaftLevelUpButtonView>(sprites_);
}

ShaftLevelUpButtonView& ShaftLevelUpButtonView::Build(GameObject& root, Sprites sprites) {
    platform::ui::RectTransform::Of(root).SetSizeDelta({220.0f, 90.0f});
    GameObject& button = Part(root, "Button", {0.0f, 0.0f}, {220.0f, 90.0f});
    // One group sits here and one on the bar. The level and price texts are children of root
    // beside them, not under them.
    button.AddComponent<platform::ui::CanvasGroup>();
    auto& background = button.AddComponent<platform::ui::Image>();
    background.SetType(platform::ui::ImageType::Sliced);
    button.AddComponent<platform::ui::Button>().SetTargetGraphic(&background);
    Label(Part(root, "CurrentLevel", {-70.0f, 25.0f}, {60.0f, 30.0f}), "ShaftLevel");
    Label(Part(root, "PlusLevel", {70.0f, 25.0f}, {60.0f, 30.0f}), "ShaftPlusLevel");
    Label(Part(root, "Price", {0.0f, -25.0f}, {160.0f, 30.0f}), "CoinsFormatBig");
    GameObject& bar = Part(root, "Bar", {0.0f, 5.0f}, {200.0f, 16.0f});
    bar.AddComponent<platform::ui::CanvasGroup>();
    bar.AddComponent<platform::ui::Image>().SetType(platform::ui::ImageType::Sliced);
    // The reachable part lies under the climbed part.
    Fill(Part(bar, "PossibleFill", {0.0f, 0.0f}, {200.0f, 16.0f}));
    Fill(Part(bar, "CurrentFill", {0.0f, 0.0f}, {200.0f, 16.0f}));
    Part(root, "BonusEffect", {0.0f, 0.0f}, {240.0f, 110.0f}).SetActive(false);
    Part(root, "Origin", {0.0f, 0.0f}, {1.0f, 1.0f});
    Part(root, "Target", {0.0f, 0.0f}, {1.0f, 1.0f});
    return root.AddComponent<ShaftLevelUpButtonView>(std::move(sprites));
}

void ShaftLevelUpButtonView::Awake() {
    const platform::engine::ViewBinder binder(Owner());
    levelUpButton_.Reset(&binder.Component<platform::ui::Button>("Button"));
    levelUpButtonBackground_.Reset(&binder.Component<platform::ui::Image>("Button"));
    currentLevelText_.Reset(&binder.Component<common::UILocale>("CurrentLevel"));
    plusLevelText_.Reset(&binder.Component<common::UILocale>("PlusLevel"));
    priceText_.Reset(&binder.Component<common::UILocale>("Price"));
    progressBarBackground_.Reset(&binder.Component<platform::ui::Image>("Bar"));
    currentLevelFill_.Reset(&binder.Component<platform::ui::Image>("Bar/CurrentFill"));
    possibleLevelFill_.Reset(&binder.Component<platform::ui::Image>("Bar/PossibleFill"));
    bonusLevelEffect_ = binder.Child("BonusEffect").Weak();
    origin_ = binder.Child("Origin").Weak();
    target_ = binder.Child("Target").Weak();
    // Groups are taken from the subtree and not by path, so one added to another part fades
    // without a change here. Clearing first keeps a second run from listing them twice.
    canvasGroups_.clear();
    for (platform::ui::CanvasGroup* group :
         Owner().GetComponentsInChildren<platform::ui::CanvasGroup>(true)) {
        canvasGroups_.emplace_back(group);
    }
}

void ShaftLevelUpButtonView::UpdateLevelUpButtonView(bool isLevelUpAvailable, bool hasBonusLevel) {
    // The lock overrides both answers: affordable and bonus but locked gives the off sprites, no
    // clicks and alpha 0.6. The two are otherwise independent: not affordable but bonus, unlocked,
    // gives the off button and bar with the bonus fills.
    const bool clickable = isLevelUpAvailable && isInteractable_;
    const bool bonus = hasBonusLevel && isInteractable_;
    // Each part is checked on its own, so one that is gone does not stop the others from updating.
    if (auto* background = levelUpButtonBackground_.Get()) {
        background->SetSprite(clickable ? sprites_.available : sprites_.notAvailable);
    }
    if (auto* bar = progressBarBackground_.Get()) {
        bar->SetSprite(clickable ? sprites_.availableBar : sprites_.notAvailableBar);
    }
    if (auto* possible = possibleLevelFill_.Get()) {
        possible->SetSprite(bonus ? sprites_.availableBonusLevelPossibleBar
                                  : sprites_.notAvailableBonusLevelPossibleBar);
    }
    if (auto* current = currentLevelFill_.Get()) {
        current->SetSprite(bonus ? sprites_.availableBonusLevelCurrentBar
                                 : sprites_.notAvailableBonusLevelCurrentBar);
    }
    // A click reaches the level-up only when a level is affordable.
    if (auto* button = levelUpButton_.Get()) {
        button->SetInteractable(clickable);
    }
    Show(bonusLevelEffect_, clickable);
    for (const auto& group : canvasGroups_) {
        if (auto* faded = group.Get()) {
            faded->SetAlpha(clickable ? 1.0f : NotAvailableAlpha);
        }
    }
}

void ShaftLevelUpButtonView::UpdateBonusLevelEffectVisibility(bool isVisible) {
    // UpdateLevelUpButtonView writes the same object, so the later of the two calls decides.
    Show(bonusLevelEffect_, isVisible && isInteractable_);
}

void ShaftLevelUpButtonView::UpdateEmitterOriginWorldPosition() {
    // The old value is the fallback: once the place object is gone, the last position read stays,
    // or zero if none was read.
    emitterOrigin_ = PositionOf(origin_, emitterOrigin_);
}

void ShaftLevelUpButtonView::UpdateEmitterTargetWorldPosition() {
    emitterTarget_ = PositionOf(target_, emitterTarget_);
}

}  // namespace tobrins::field::view
