/*
 * Builds the popup's object tree and shows view data on it. Build names the parts, PopupAwake
 * finds them by the same paths under "Content" and keeps references, and SetValue switches and
 * fills them. SetValue therefore needs PopupAwake to have run; parts without a live reference are
 * skipped. All three buttons go into one click stream that does not tell which was pressed, so the
 * subscriber must know which one the data put on show.
 */
#include "ui/popup/shaftautomation/ShaftAutomatePopupProvider.h"

#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/cards/CardProviderTemplate.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::popup::shaftautomation {

using platform::engine::GameObject;
namespace parts = window::portrait::parts;

namespace shaft_automate_provider_detail {

// The label is a child of the panel, so switching the panel off hides its text too.
GameObject& LabelPanel(GameObject& content, const char* name, float y, const char* token) {
    GameObject& panel = parts::Part(content, name, {0.0f, y}, {560.0f, 60.0f});
    parts::Label(parts::Part(panel, "Label", {0.0f, 0.0f}, {540.0f, 56.0f}), token);
    return panel;
}

// The three buttons share the height set here and are all placed at x 0, one on top of the other.
// That works because SetValue leaves at most one of them visible.
void PlaceButton(GameObject& content, const char* name, float x, std::string_view token) {
    common::ActionButtonProvider& button = common::ActionButtonProvider::Build(content, name);
    platform::ui::RectTransform::Of(button.Owner()).SetAnchoredPosition({x, -330.0f});
    button.SetToken(std::string(token));
}

// Accepts null because the panels are held weakly and may be gone when a redraw comes.
void Show(platform::engine::GameObject* object, bool isShown) {
    if (object != nullptr) {
        object->SetActive(isShown);
    }
}

void ShowButton(common::ActionButtonProvider* button, bool isShown) {
    if (button != nullptr) {
        button->Owner().SetActive(isShown);
    }
}

}  // namespace shaft_automate_provider_detail

void ShaftAutomatePopupProvider::Build(GameObject& root) {
    namespace detail = shaft_automate_provider_detail;
    GameObject& content = BuildFrame(root, 0.8f);
    parts::Label(parts::Part(content, "Header", {0.0f, 420.0f}, {600.0f, 80.0f}), {});
    window::cards::CardProviderTemplate card;
    card.Key = "ShaftAutomatePopup.Card";
    // The card comes from a template, so it is renamed here; the lookup in PopupAwake goes by
    // "Content/Card".
    if (GameObject* placed = window::cards::CardProvider::MakeTemplate(card, nullptr).Instantiate(content)) {
        placed->SetName("Card");
        platform::ui::RectTransform::Of(*placed).SetAnchoredPosition({-170.0f, 200.0f});
    }
    platform::ui::RectTransform::Of(panels::InfoWithRequirementPanel::Build(content, "Info").Owner())
        .SetAnchoredPosition({150.0f, 200.0f});
    platform::ui::RectTransform::Of(panels::ParameterWithLevelPanel::Build(content, "Parameter").Owner())
        .SetAnchoredPosition({0.0f, 20.0f});
    platform::ui::RectTransform::Of(panels::RequirementsPanel::Build(content, "Requirements").Owner())
        .SetAnchoredPosition({0.0f, -90.0f});
    detail::LabelPanel(content, "ReadyPanel", -170.0f, "ShaftAutomatePopup_Ready");
    detail::LabelPanel(content, "NotFoundPanel", -170.0f, "ShaftAutomatePopup_NotFound");
    // This label and ForImprovePanel have the same position, and SetValue does not show both
    // together.
    detail::LabelPanel(content, "MaxLevelLabel", -250.0f, "ShaftAutomatePopup_MaxLevel");
    detail::LabelPanel(content, "ForImprovePanel", -250.0f, "ShaftAutomatePopup_ForImprove");
    detail::LabelPanel(content, "CannotAutomatePanel", 0.0f, "ShaftAutomatePopup_CannotAutomate");
    detail::PlaceButton(content, "AutomateButton", 0.0f, AutomateToken);
    detail::PlaceButton(content, "StoreButton", 0.0f, StoreToken);
    detail::PlaceButton(content, "UpgradeButton", 0.0f, UpgradeToken);
    // Added last, when the parts that the component looks up are in place.
    root.AddComponent<ShaftAutomatePopupProvider>();
}

// The paths must match the names given in Build. Components are kept in resettable references and
// plain panels as weak ones, so the popup does not own its parts.
void ShaftAutomatePopupProvider::PopupAwake() {
    const platform::engine::ViewBinder binder(Owner(), std::string(ViewType));
    header_.Reset(&binder.Component<tobrins::common::UILocale>("Content/Header"));
    card_.Reset(&binder.Component<window::cards::CardProvider>("Content/Card"));
    info_.Reset(&binder.Component<panels::InfoWithRequirementPanel>("Content/Info"));
    parameter_.Reset(&binder.Component<panels::ParameterWithLevelPanel>("Content/Parameter"));
    requirements_.Reset(&binder.Component<panels::RequirementsPanel>("Content/Requirements"));
    ready_ = binder.Child("Content/ReadyPanel").Weak();
    notFound_ = binder.Child("Content/NotFoundPanel").Weak();
    maxLevel_ = binder.Child("Content/MaxLevelLabel").Weak();
    forImprove_ = binder.Child("Content/ForImprovePanel").Weak();
    cannotAutomate_ = binder.Child("Content/CannotAutomatePanel").Weak();
    automate_.Reset(&binder.Component<common::ActionButtonProvider>("Content/AutomateButton"));
    store_.Reset(&binder.Component<common::ActionButtonProvider>("Content/StoreButton"));
    upgrade_.Reset(&binder.Component<common::ActionButtonProvider>("Content/UpgradeButton"));
    for (common::ActionButtonProvider* button : {automate_.Get(), store_.Get(), upgrade_.Get()}) {
        if (platform::ui::Button* pressed = button->Button()) {
            // The subscription captures this, so it is tied to the owner's disposables and ends
            // with the view.
            Owner().Disposables().Add(
                pressed->OnClick().Subscribe([this](platform::reactive::Unit unit) { click_.OnNext(unit); }));
        }
        // Hidden until the first SetValue, so nothing can be pressed before there is data for it.
        button->Owner().SetActive(false);
    }
}

// Draws the whole state anew on each call, switching parts off as well as on, so it can be
// repeated on an open popup with nothing left from the last draw. For a found card with the rarity
// met, at level 3 of 5 and below its maximum, the upgrade button appears with parameter 4,
// ForImprovePanel stays on and ReadyPanel is off.
void ShaftAutomatePopupProvider::SetValue(const ViewData& value) {
    namespace detail = shaft_automate_provider_detail;
    shaftType_ = value.ShaftType;
    if (auto* header = header_.Get()) {
        header->SetNewToken(value.HeaderToken);
    }
    const bool isKnown = value.IsRequirementKnown;
    detail::Show(CannotAutomatePanel(), !isKnown);
    // The owner is taken after a check of each reference, because asking a missing component for
    // it would dereference null.
    for (platform::engine::GameObject* part :
         {card_.Get() != nullptr ? &card_->Owner() : nullptr,
          info_.Get() != nullptr ? &info_->Owner() : nullptr,
          parameter_.Get() != nullptr ? &parameter_->Owner() : nullptr,
          requirements_.Get() != nullptr ? &requirements_->Owner() : nullptr}) {
        detail::Show(part, isKnown);
    }
    // With no known requirement just the header and CannotAutomatePanel remain. The return keeps
    // the unset card and panel data from being drawn.
    if (!isKnown) {
        for (platform::engine::GameObject* part :
             {ReadyPanel(), NotFoundPanel(), MaxLevelLabel(), ForImprovePanel()}) {
            detail::Show(part, false);
        }
        for (common::ActionButtonProvider* button : {AutomateButton(), StoreButton(), UpgradeButton()}) {
            detail::ShowButton(button, false);
        }
        return;
    }
    const bool isFound = value.Card.State == userdata::LockingState::Found;
    if (auto* card = card_.Get()) {
        card->UpdateVisuals(value.Card, false);
        card->SetAsInfoView();
    }
    if (auto* info = info_.Get()) {
        info->SetValue(value.Info);
    }
    if (auto* parameter = parameter_.Get()) {
        parameter->SetValue(value.Parameter);
    }
    if (auto* requirements = requirements_.Get()) {
        requirements->SetValue(value.Requirements);
    }
    detail::Show(ReadyPanel(), value.Info.IsLevelRequirementMet && value.Info.IsRarityRequirementMet);
    detail::Show(NotFoundPanel(), !isFound);

    // All buttons go off first, so the branches below have to switch on no more than one.
    for (common::ActionButtonProvider* button : {AutomateButton(), StoreButton(), UpgradeButton()}) {
        detail::ShowButton(button, false);
    }
    detail::Show(MaxLevelLabel(), false);
    // On by default; the branches below switch it off except where an upgrade is on offer.
    detail::Show(ForImprovePanel(), true);
    // With the level met, the rarity decides between automating and the store. With the level not
    // met, a found card of sufficient rarity is upgraded, or shows MaxLevelLabel and no button at
    // its maximum. The rest, such as a card not yet found, go to the store.
    if (value.Info.IsLevelRequirementMet) {
        detail::ShowButton(value.Info.IsRarityRequirementMet ? AutomateButton() : StoreButton(), true);
        detail::Show(ForImprovePanel(), false);
    } else if (value.Info.IsRarityRequirementMet && isFound) {
        if (value.Card.IsMaxLevel) {
            detail::Show(MaxLevelLabel(), true);
            detail::Show(ForImprovePanel(), false);
        } else if (auto* upgrade = UpgradeButton()) {
            upgrade->Owner().SetActive(true);
            upgrade->SetParam(value.Parameter.CurrentLevel + 1);
        }
    } else {
        detail::ShowButton(StoreButton(), true);
        detail::Show(ForImprovePanel(), false);
    }
    // Comes last because it overrules the branches. With both requirements met but no action
    // available, the automate button switched on above is hidden again while ReadyPanel stays.
    if (!value.IsActionAvailable) {
        for (common::ActionButtonProvider* button : {AutomateButton(), StoreButton(), UpgradeButton()}) {
            detail::ShowButton(button, false);
        }
    }
}

}  // namespace tobrins::ui::popup::shaftautomation
