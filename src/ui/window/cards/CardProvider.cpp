/*
 * Draws a card on top of a portrait: MakeTemplate adds the card's parts to the portrait's tree,
 * Awake finds them, and UpdateVisuals sets them from a card model. MakeTemplate and Awake use the
 * same paths, so a part that is renamed or moved must change in both. The order of steps in
 * UpdateVisuals matters, because later ones overrule what earlier ones showed. It also stores the
 * card's id, which OnClicked sends out with each click.
 */
#include "ui/window/cards/CardProvider.h"

#include <algorithm>
#include <utility>

#include "common/BigIntExtensions.h"
#include "common/ISpriteProvider.h"
#include "common/RarityTypeExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ViewBinder.h"
#include "platform/log/Logger.h"
#include "platform/reflect/InstantiateType.h"
#include "platform/ui/Image.h"
#include "ui/window/cards/ClipAnimation.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::window::cards {

using platform::engine::GameObject;
using portrait::parts::Part;

// The base is initialised before the members, so it reads settings before the move empties it.
CardProvider::CardProvider(CardProviderTemplate settings,
                           std::shared_ptr<const tobrins::common::ISpriteProvider> sprites)
    : PortraitProvider(settings, std::move(sprites)), cardSettings_(std::move(settings)) {}

// Copies only the settings beside the base. The part references, id_ and cardClicked_ start fresh,
// so a clone doesn't share subscribers with its source and binds its own parts in Awake.
CardProvider::CardProvider(const CardProvider& other)
    : PortraitProvider(other), cardSettings_(other.cardSettings_) {}

CardProvider::~CardProvider() = default;

std::unique_ptr<platform::engine::Behaviour> CardProvider::Clone() const {
    // Plain new, because the copy constructor is protected and std::make_unique could not reach
    // it.
    return std::unique_ptr<CardProvider>(new CardProvider(*this));
}

platform::engine::ViewTemplate CardProvider::MakeTemplate(
    const CardProviderTemplate& settings, std::shared_ptr<const tobrins::common::ISpriteProvider> sprites) {
    // Captured by value, so the template can outlive the arguments it was made from.
    return platform::engine::ViewTemplate(settings.Key, [settings, sprites](GameObject& root) {
        // Has to run first: the steps below dereference "Root", "NotFound" and "ClickButton",
        // which they don't create themselves.
        PortraitProvider::BuildParts(root, settings);
        GameObject& frame = *root.FindChild("Root");
        // Behind the portrait's picture, back to front.
        GameObject& glow = Part(frame, "Glow", {0.0f, 0.0f}, {230.0f, 290.0f});
        portrait::parts::Picture(glow).SetColor({1.0f, 0.9f, 0.4f, 0.8f});
        glow.SetActive(false);
        // Indices 0, 1 and 2, given in this order, slot the glow, the card background and the icon
        // background behind what the frame already held.
        glow.SetSiblingIndex(0);
        GameObject& background = Part(frame, "CardBackground", {0.0f, 0.0f}, {200.0f, 260.0f});
        portrait::parts::Picture(background);
        background.SetSiblingIndex(1);
        GameObject& iconBackground = Part(frame, "CardIconBackground", {0.0f, 20.0f}, {170.0f, 170.0f});
        portrait::parts::Picture(iconBackground).SetColor({0.2f, 0.2f, 0.3f, 1.0f});
        iconBackground.SetActive(false);
        iconBackground.SetSiblingIndex(2);
        // Over it.
        portrait::parts::Picture(Part(frame, "Stone", {-78.0f, 112.0f}, {32.0f, 32.0f}));
        portrait::parts::Label(Part(*frame.FindChild("NotFound"), "Text", {0.0f, 0.0f}, {160.0f, 40.0f}),
                               "CardProvider_NotFoundText");
        portrait::parts::Picture(Part(frame, "Stars", {52.0f, 112.0f}, {60.0f, 26.0f}));
        // Sits at the same place as the stars. UpdateVisuals shows one or the other, and the arrow
        // starts hidden.
        GameObject& arrow = Part(frame, "Arrow", {52.0f, 112.0f}, {60.0f, 30.0f});
        portrait::parts::Label(Part(arrow, "Level", {0.0f, -20.0f}, {60.0f, 24.0f}),
                               settings.ArrowLevelToken);
        GameObject& jump = Part(arrow, "Jump", {0.0f, 0.0f}, {30.0f, 30.0f});
        portrait::parts::Picture(jump);
        jump.AddComponent<ClipAnimation>();
        arrow.SetActive(false);
        GameObject& given = Part(frame, "GivenAmount", {0.0f, -40.0f}, {120.0f, 40.0f});
        portrait::parts::Label(Part(given, "Label", {0.0f, 0.0f}, {120.0f, 40.0f}),
                               settings.GivenAmountToken);
        given.SetActive(false);
        GameObject& effect = Part(frame, "GivenAmountEffect", {0.0f, 0.0f}, {220.0f, 280.0f});
        portrait::parts::Picture(effect).SetColor({1.0f, 1.0f, 1.0f, 0.4f});
        effect.SetActive(false);
        // The click button stays on top of everything.
        root.FindChild("Root/ClickButton")->SetSiblingIndex(frame.Children().size() - 1);
        // Added last, so the parts that Awake looks up are all in place by then.
        root.AddComponent<CardProvider>(settings, sprites);
    });
}

void CardProvider::Awake() {
    PortraitProvider::Awake();
    const platform::engine::ViewBinder binder(Owner());
    cardBackground_.Reset(&binder.Component<platform::ui::Image>("Root/CardBackground"));
    stone_.Reset(&binder.Component<platform::ui::Image>("Root/Stone"));
    notFoundLocale_.Reset(&binder.Component<tobrins::common::UILocale>("Root/NotFound/Text"));
    cardIconBackground_ = binder.Child("Root/CardIconBackground").Weak();
    givenAmountObject_ = binder.Child("Root/GivenAmount").Weak();
    givenAmountEffect_ = binder.Child("Root/GivenAmountEffect").Weak();
    givenAmountLabel_.Reset(&binder.Component<tobrins::common::UILocale>("Root/GivenAmount/Label"));
    glow_ = binder.Child("Root/Glow").Weak();
    starRoot_ = binder.Child("Root/Stars").Weak();
    arrowRoot_ = binder.Child("Root/Arrow").Weak();
    arrowLevel_.Reset(&binder.Component<tobrins::common::UILocale>("Root/Arrow/Level"));
    arrowAnimation_.Reset(&binder.Component<ClipAnimation>("Root/Arrow/Jump"));
}

void CardProvider::UpdateVisuals(const balance::CardViewModel& model, bool keepDisabled) {
    using portrait::parts::Show;
    if (!keepDisabled) {
        UpdateVisibility(true);
    }
    // Runs before the card's own steps, so that the icon tint and the shadow choice below have the
    // last word.
    SetValue(model);
    id_ = model.Id;

    Show(cardIconBackground_, IsWithBackground(model.Icon));
    ShowSpriteOn(cardBackground_.Get(), model.CardBackground);
    // A view whose settings name no stone for the rarity shows none rather than a blank square.
    const auto stone = cardSettings_.Stones.find(model.Rarity);
    if (auto* image = stone_.Get()) {
        image->Owner().SetActive(stone != cardSettings_.Stones.end());
        if (stone != cardSettings_.Stones.end()) {
            ShowSpriteOn(image, stone->second);
        }
    }
    if (model.IsCardGrayedOut) {
        if (auto* icon = Icon()) {
            icon->SetColor(portrait::parts::ParseColor(cardSettings_.GrayedOutColor, {0.5f, 0.5f, 0.5f, 1.0f},
                                                       cardSettings_.Key));
        }
    }

    // This flag alone swaps the stars for the arrow; the jumping clip needs enough elixir too.
    // With the flag set and 50 elixir of 80, the arrow shows but stands still. At 80 of 80 it
    // jumps.
    const bool upgradable = model.IsUpgradableAndEnoughCards();
    Show(starRoot_, !upgradable);
    Show(arrowRoot_, upgradable);
    if (upgradable && model.ElixirCurrent >= model.ElixirTarget) {
        // Compared by enum order, so Rare and the values above it light the glow.
        if (model.Rarity >= tobrins::common::RarityType::Rare) {
            platform::log::Logger::Log("CardProvider> Upgradable card {} of rarity {}", model.Id,
                                       tobrins::common::RarityTypeExtensions::NameToken(model.Rarity));
            Show(glow_, true);
        }
        if (auto* animation = arrowAnimation_.Get()) {
            // Enabled before Play, since the other branch leaves the clip disabled.
            animation->SetEnabled(true);
            animation->Play();
            animation->SetPlayAutomatically(true);
        }
    } else {
        Show(glow_, false);
        if (auto* animation = arrowAnimation_.Get()) {
            animation->SetPlayAutomatically(false);
            animation->Stop();
            animation->SetEnabled(false);
            // Puts the arrow back to full size at offset zero, where MakeTemplate placed it, so a
            // clip cut off in mid jump doesn't leave it shifted or scaled.
            auto& arrow = animation->GetTransform();
            arrow.localScale = platform::engine::Vector3::One();
            arrow.localPosition = platform::engine::Vector3::Zero();
        }
    }

    if (auto* level = arrowLevel_.Get()) {
        level->SetParams({model.Level});
    }
    if (auto* notFound = notFoundLocale_.Get()) {
        notFound->SetNewToken(model.NotFoundLocaleKey);
    }

    if (model.Rarity == tobrins::common::RarityType::Magical) {
        // For a Magical card the shadow follows the locking state: Found clears it, and any other
        // state shows it.
        Show(shadow_, model.State != userdata::LockingState::Found);
        if (model.Level < 1) {
            // Must follow the star step above, which would otherwise show the stars again for a
            // card that can't be upgraded.
            Show(starRoot_, false);
            if (auto* level = arrowLevel_.Get()) {
                level->Owner().SetActive(false);
            }
        }
    }
    // Comes last, so it beats the Magical rule: a Magical card not yet found still ends without a
    // shadow when this is set. When it is not set, the shadow stays as it was.
    if (model.HideShadowAnyway) {
        Show(shadow_, false);
    }
}

// Both parts start hidden in the template, and UpdateVisuals doesn't touch them, so the badge
// survives a redraw and may be set before or after one.
void CardProvider::SetGivenAmount(const platform::numeric::BigInteger& amount) {
    portrait::parts::Show(givenAmountObject_, true);
    portrait::parts::Show(givenAmountEffect_, true);
    if (auto* label = givenAmountLabel_.Get()) {
        label->SetParams({tobrins::common::BigIntExtensions::ToReadable(amount)});
    }
}

void CardProvider::OnClicked() {
    PortraitProvider::OnClicked();
    // Sends the id stored by the last UpdateVisuals, so a view that is reused for another card
    // reports the new one.
    cardClicked_.OnNext(id_);
}

// Call it after UpdateVisuals, which can light the glow again for a card ready to upgrade.
void CardProvider::SetAsInfoView() {
    portrait::parts::Show(glow_, false);
}

// Call it after UpdateVisuals, which hides the glow for a card not ready to upgrade.
void CardProvider::SetAsGiftView() {
    portrait::parts::Show(glow_, true);
}

// The name must match an entry exactly; with an empty list no icon gets a background.
bool CardProvider::IsWithBackground(std::string_view iconName) const {
    return std::find(cardSettings_.RunesWithBackgrounds.begin(), cardSettings_.RunesWithBackgrounds.end(),
                     iconName) != cardSettings_.RunesWithBackgrounds.end();
}

}  // namespace tobrins::ui::window::cards

TOBRINS_REFLECT_INSTANTIATE(tobrins::ui::window::cards::CardProviderTemplate)
