/*
 * Builds the object tree of the card popup and fills it with the data of one card. Build creates
 * the named parts, PopupAwake finds them again by path and keeps references to them, and SetValue
 * writes through those references, so the parts stay unfilled until PopupAwake has run. Clicks are
 * not handled here: SetValue only chooses the button's label and which parts are visible.
 */
#include "ui/popup/cardupgrade/CardUpgradePopupProvider.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/common/PopupHeaderWithDescriptionProvider.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/cards/CardProviderTemplate.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::popup::cardupgrade {

using platform::engine::GameObject;
namespace parts = window::portrait::parts;

namespace card_upgrade_provider_detail {

void Place(GameObject& object, float x, float y) {
    platform::ui::RectTransform::Of(object).SetAnchoredPosition({x, y});
}

void Show(const std::weak_ptr<GameObject>& object, bool isShown) {
    parts::Show(object, isShown);
}

}  // namespace card_upgrade_provider_detail

void CardUpgradePopupProvider::Build(GameObject& root) {
    namespace detail = card_upgrade_provider_detail;
    GameObject& content = BuildFrame(root, 0.8f);
    detail::Place(BuildHeader(content).Owner(), 0.0f, 420.0f);
    window::cards::CardProviderTemplate card;
    card.Key = "CardUpgradePopup.Card";
    if (GameObject* placed = window::cards::CardProvider::MakeTemplate(card, nullptr).Instantiate(content)) {
        // PopupAwake looks this part up as "Content/Card", so the name and that path must change
        // together.
        placed->SetName("Card");
        detail::Place(*placed, -170.0f, 200.0f);
    }
    detail::Place(panels::InfoPanel::Build(content, "Info").Owner(), 150.0f, 200.0f);
    detail::Place(panels::ParameterWithLevelPanel::Build(content, "Parameter").Owner(), 0.0f, 20.0f);
    // Takes the same spot as the parameter panel above. SetValue passes data on for both and
    // switches neither on or off itself.
    detail::Place(panels::ParameterNotFoundPanel::Build(content, "NotFoundParameter").Owner(), 0.0f, 20.0f);
    detail::Place(panels::RequirementsPanel::Build(content, "Requirements").Owner(), 0.0f, -90.0f);
    GameObject& hint = parts::Part(content, "WizardHint", {0.0f, -180.0f}, {560.0f, 60.0f});
    parts::Label(parts::Part(hint, "Label", {0.0f, 0.0f}, {540.0f, 56.0f}), "CardUpgradeProvider_WizardHint");
    GameObject& maxLevel = parts::Part(content, "MaxLevelLabel", {0.0f, -330.0f}, {400.0f, 60.0f});
    parts::Label(parts::Part(maxLevel, "Label", {0.0f, 0.0f}, {380.0f, 56.0f}), std::string(MaxLevelToken));
    detail::Place(common::ActionButtonProvider::Build(content, "ActionButton").Owner(), 0.0f, -330.0f);
    // Added last, so that every part PopupAwake looks for is already in the tree.
    root.AddComponent<CardUpgradePopupProvider>();
}

void CardUpgradePopupProvider::PopupAwake() {
    const platform::engine::ViewBinder binder(Owner(), std::string(ViewType));
    card_.Reset(&binder.Component<window::cards::CardProvider>("Content/Card"));
    info_.Reset(&binder.Component<panels::InfoPanel>("Content/Info"));
    parameter_.Reset(&binder.Component<panels::ParameterWithLevelPanel>("Content/Parameter"));
    notFoundParameter_.Reset(&binder.Component<panels::ParameterNotFoundPanel>("Content/NotFoundParameter"));
    requirements_.Reset(&binder.Component<panels::RequirementsPanel>("Content/Requirements"));
    wizardHint_ = binder.Child("Content/WizardHint").Weak();
    maxLevel_ = binder.Child("Content/MaxLevelLabel").Weak();
    actionButton_.Reset(&binder.Component<common::ActionButtonProvider>("Content/ActionButton"));
}

void CardUpgradePopupProvider::SetValue(const ViewData& value) {
    namespace detail = card_upgrade_provider_detail;
    BasePopupWithHeaderProvider::SetValue(value);
    value.ShowIn(card_.Get(), info_.Get(), parameter_.Get());
    if (auto* requirements = requirements_.Get()) {
        requirements->SetValue(value.Requirements);
    }
    if (auto* notFound = notFoundParameter_.Get()) {
        notFound->SetValue(value.NotFoundParameter);
    }
    const bool isFound = value.Card.State == userdata::LockingState::Found;
    // The store is the fallback: a card that is neither Found nor AvailableInAdventure keeps this
    // token. A found card ignores AvailableInAdventure and gets the upgrade or the maximum level
    // token.
    std::string_view token = GoToStoreToken;
    if (isFound) {
        token = value.Card.IsMaxLevel ? MaxLevelToken : UpgradeToken;
    } else if (value.Card.AvailableInAdventure) {
        token = GoToAdventureToken;
    }
    if (auto* button = actionButton_.Get()) {
        button->SetToken(std::string(token));
        // At maximum level the button gives way to MaxLevelLabel, which Build put at the same
        // position (0, -330). Both follow IsMaxLevel with opposite sign, so they do not overlap.
        button->Owner().SetActive(!value.Card.IsMaxLevel);
    }
    detail::Show(maxLevel_, value.Card.IsMaxLevel);
    // Both conditions are needed: card "81" in its normal look shows no hint, nor does another
    // card that is greyed out.
    detail::Show(wizardHint_, value.Card.Id == WizardHintCardId && value.Card.IsCardGrayedOut);
}

}  // namespace tobrins::ui::popup::cardupgrade
