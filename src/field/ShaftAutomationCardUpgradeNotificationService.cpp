/*
 * Shows on the overlay of each automated shaft, the smithy excepted, whether its card can be
 * upgraded now. Changes of automated shafts, cards and elixir all lead to UpdateShaftStates, which
 * recomputes every marker and keeps no earlier result. The card id comes from the automation info
 * calculator, and CanUpgradeCard judges it against the player's cards and elixir. Initialize
 * subscribes first and then draws once, so the markers do not wait for a first change.
 */
#include "field/ShaftAutomationCardUpgradeNotificationService.h"

#include <vector>

#include "balance/CardInfoProvider.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/ICardsResourceProvider.h"
#include "field/IElixirResourceProvider.h"
#include "field/Shaft.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "userdata/CardContainer.h"
#include "userdata/ElixirResource.h"

namespace tobrins::field {

using platform::numeric::BigInteger;

ShaftAutomationCardUpgradeNotificationService::ShaftAutomationCardUpgradeNotificationService(
    EntityStateChanged& entityStateChanged, Field& field, IElixirResourceProvider& elixirs,
    ICardsResourceProvider& cards, const balance::CardInfoProvider& cardInfo,
    const ShaftAutomationInfoCalculator& automationInfo, ShaftUiViewLookup viewOf)
    : entityStateChanged_(entityStateChanged),
      field_(field),
      elixirs_(elixirs),
      cards_(cards),
      cardInfo_(cardInfo),
      automationInfo_(automationInfo),
      viewOf_(std::move(viewOf)) {}

void ShaftAutomationCardUpgradeNotificationService::Initialize() {
    subscriptions_.Add(
        entityStateChanged_.EntityChangeStream().Subscribe([this](const std::shared_ptr<Entity>& entity) {
            const auto* shaft = dynamic_cast<const Shaft*>(entity.get());
            // Shafts that are not automated carry no marker from here, so their changes need no
            // pass.
            if (shaft != nullptr && shaft->IsAutomated()) {
                UpdateShaftStates();
            }
        }));
    for (const auto* card : cards_.CardReadOnly().Values()) {
        subscriptions_.Add(card->RedrawStream().Subscribe([this] { UpdateShaftStates(); }));
    }
    subscriptions_.Add(elixirs_.ElixirReadOnly().RedrawStream().Subscribe([this] { UpdateShaftStates(); }));
    UpdateShaftStates();
}

void ShaftAutomationCardUpgradeNotificationService::Dispose() {
    // Ends the updates; markers already drawn stay as they are.
    subscriptions_.Clear();
}

void ShaftAutomationCardUpgradeNotificationService::UpdateShaftStates() {
    // The shafts are gathered before any view is touched, so the field's collection is not being
    // walked while overlays update.
    std::vector<std::shared_ptr<Shaft>> shafts;
    for (const auto& shaft : field_.GetAll<Shaft>()) {
        if (shaft->IsAutomated() && shaft->Type() != common::ShaftType::Smithy) {
            shafts.push_back(shaft);
        }
    }
    for (const auto& shaft : shafts) {
        const bool canUpgrade =
            CanUpgradeCard(automationInfo_.CalculateShaftAutomationInfo(*shaft).RequiredCardId);
        // The lookup may be unset or find no overlay; the shaft is then passed over until the next
        // update.
        const auto view = viewOf_ ? viewOf_(*shaft) : nullptr;
        if (view && !view->IsDestroyed()) {
            view->UpdateUpgradeCardState(canUpgrade);
        }
    }
}

bool ShaftAutomationCardUpgradeNotificationService::CanUpgradeCard(const std::string& cardId) const {
    const userdata::CardContainer& cards = cards_.CardReadOnly();
    // The order matters: the card is looked up by id after ContainsKey has confirmed it.
    if (cardId.empty() || !cards.ContainsKey(cardId) ||
        cards[cardId].State() != userdata::LockingState::Found) {
        return false;
    }
    // A card at its highest level (or one the config does not know) has no next level: all zeros.
    const balance::CardInfoProvider::UpgradeInfo upgrade = cardInfo_.GetCardUpgradeInfo(cardId);
    // Without this test a card with no next level would pass: 0 copies are not fewer than 0, and
    // any elixir balance from 0 up covers a price of 0.
    if (upgrade.TargetCards <= 0 && upgrade.UpgradePrice <= 0) {
        return false;
    }
    if (upgrade.CurrentCards < upgrade.TargetCards) {
        return false;
    }
    // An exact balance is enough: 50 elixir for a price of 50 leaves 0 and passes, 49 leaves -1
    // and fails.
    return elixirs_.ElixirReadOnly().Value() - BigInteger(upgrade.UpgradePrice) >= BigInteger(0);
}

}  // namespace tobrins::field
