#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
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
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::field::view {

namespace detail {
// The overlay's picture of that name in the loaded mode's sprites (the name itself as the key
// when they lack it, so the backend shows it as missing).
platform::assets::Sprite SpriteNamed(const char* name);
}  // namespace detail

// The level-up button of a shaft's overlay: the current level, the bar towards the next bonus
// level (climbed and reachable now), the levels a tap buys and their price. The level-up service
// writes the texts and fills; this view turns availability into sprites, clickability and fade.
//
// Its parts, by path under its object: "Button" (button with its background image), "CurrentLevel",
// "PlusLevel", "Price" (texts), "Bar" (the bar's background image) with "Bar/CurrentFill" and
// "Bar/PossibleFill" (filled images), "BonusEffect", "Origin" and "Target" (fly-icon places). Every
// canvas group in the subtree fades with availability.
class ShaftLevelUpButtonView : public platform::engine::Behaviour {
public:
    // What the template sets: the sprites of both looks.
    struct Sprites {
        platform::assets::Sprite notAvailable = detail::SpriteNamed("shaft.levelup.button.off");
        platform::assets::Sprite available = detail::SpriteNamed("shaft.levelup.button.on");
        platform::assets::Sprite notAvailableBar = detail::SpriteNamed("shaft.levelup.bar.off");
        platform::assets::Sprite availableBar = detail::SpriteNamed("shaft.levelup.bar.on");
        platform::assets::Sprite availableBonusLevelPossibleBar =
            detail::SpriteNamed("shaft.levelup.possible.bonus");
        platform::assets::Sprite notAvailableBonusLevelPossibleBar =
            detail::SpriteNamed("shaft.levelup.possible");
        platform::assets::Sprite availableBonusLevelCurrentBar =
            detail::SpriteNamed("shaft.levelup.current.bonus");
        platform::assets::Sprite notAvailableBonusLevelCurrentBar =
            detail::SpriteNamed("shaft.levelup.current");
    };

    static constexpr float NotAvailableAlpha = 0.6f;

    ShaftLevelUpButtonView();
    explicit ShaftLevelUpButtonView(Sprites sprites);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The template's tree under root, this view on root included.
    static ShaftLevelUpButtonView& Build(platform::engine::GameObject& root);
    static ShaftLevelUpButtonView& Build(platform::engine::GameObject& root, Sprites sprites);

    // Clickable only when a level is affordable and the view is interactable; the bonus sprites
    // when the next bonus level is within reach (and the view interactable).
    void UpdateLevelUpButtonView(bool isLevelUpAvailable, bool hasBonusLevel);
    void UpdateBonusLevelEffectVisibility(bool isVisible);

    // The places fly-icons start from and fly to, taken now (the camera and canvas are not needed
    // in this toolkit: world positions are screen positions on a root canvas).
    void UpdateEmitterOriginWorldPosition();
    void UpdateEmitterTargetWorldPosition();
    platform::engine::Vector3 EmitterOriginScreenPosition() const { return emitterOrigin_; }
    platform::engine::Vector3 EmitterTargetScreenPosition() const { return emitterTarget_; }

    // A tutorial locks the smithy's button with it; it takes effect at the next update.
    bool IsInteractable() const { return isInteractable_; }
    void SetIsInteractable(bool isInteractable) { isInteractable_ = isInteractable; }

    platform::ui::Button* LevelUpButton() const { return levelUpButton_.Get(); }
    common::UILocale* CurrentLevelText() const { return currentLevelText_.Get(); }
    platform::ui::Image* CurrentLevelFill() const { return currentLevelFill_.Get(); }
    platform::ui::Image* PossibleLevelFill() const { return possibleLevelFill_.Get(); }
    common::UILocale* PlusLevelText() const { return plusLevelText_.Get(); }
    common::UILocale* PriceText() const { return priceText_.Get(); }

protected:
    void Awake() override;

private:
    Sprites sprites_;
    platform::ui::ComponentRef<platform::ui::Button> levelUpButton_;
    platform::ui::ComponentRef<platform::ui::Image> levelUpButtonBackground_;
    platform::ui::ComponentRef<common::UILocale> currentLevelText_;
    platform::ui::ComponentRef<platform::ui::Image> currentLevelFill_;
    platform::ui::ComponentRef<platform::ui::Image> possibleLevelFill_;
    platform::ui::ComponentRef<platform::ui::Image> progressBarBackground_;
    platform::ui::ComponentRef<common::UILocale> plusLevelText_;
    platform::ui::ComponentRef<common::UILocale> priceText_;
    std::weak_ptr<platform::engine::GameObject> bonusLevelEffect_;
    std::vector<platform::ui::ComponentRef<platform::ui::CanvasGroup>> canvasGroups_;
    std::weak_ptr<platform::engine::GameObject> origin_;
    std::weak_ptr<platform::engine::GameObject> target_;
    platform::engine::Vector3 emitterOrigin_{};
    platform::engine::Vector3 emitterTarget_{};
    bool isInteractable_ = true;
};

}  // namespace tobrins::field::view
