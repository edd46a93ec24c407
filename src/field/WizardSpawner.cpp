/*
 * Puts a wizard on the field in answer to two events: a change of a card's level and a level load.
 * Each handler checks the wizard card in the player's collection and then calls TrySpawn, which
 * makes sure there is no wizard yet and finds a cell. Initialize subscribes to both events and
 * Dispose ends both subscriptions.
 */
#include "field/WizardSpawner.h"

#include <memory>
#include <utility>

#include "config/CardsConfig.h"
#include "field/Field.h"
#include "field/ICardsResourceProvider.h"
#include "field/SpawnPositionProvider.h"
#include "field/Wizard.h"

namespace tobrins::field {

WizardSpawner::WizardSpawner(Field& field, const SpawnPositionProvider& spawnPositions,
                             ICardsResourceProvider& playerCards, const config::CardsConfig& cardsConfig,
                             platform::reactive::Observable<std::int32_t> levelLoadStream)
    : field_(field),
      spawnPositions_(spawnPositions),
      playerCards_(playerCards),
      cardsConfig_(cardsConfig),
      levelLoadStream_(std::move(levelLoadStream)) {}

void WizardSpawner::Initialize() {
    subscriptions_.Add(playerCards_.CardReadOnly().CardLevelChanged().Subscribe(
        [this](const std::string& cardId) { HandleCardLevelChanged(cardId); }));
    subscriptions_.Add(levelLoadStream_.Subscribe([this](std::int32_t level) { HandleLevelLoad(level); }));
}

void WizardSpawner::Dispose() {
    subscriptions_.Clear();
}

void WizardSpawner::HandleCardLevelChanged(const std::string& cardId) {
    const config::CardConfig* card = cardsConfig_.GetCard(cardId);
    if (card == nullptr || card->Type != common::CardType::Wizard) {
        return;
    }
    const userdata::CardContainer& cards = playerCards_.CardReadOnly();
    // Only the step to exactly level 2 spawns here; a card going from 2 to 3 does nothing.
    // ContainsKey comes first so that a card the player lacks is not looked up.
    if (cards.ContainsKey(cardId) && cards[cardId].GetLevel() == WizardSpawnLevel) {
        TrySpawn();
    }
}

void WizardSpawner::HandleLevelLoad(std::int32_t) {
    const auto& wizards = cardsConfig_.GetCardsByType(common::CardType::Wizard);
    if (wizards.empty()) {
        return;
    }
    // Only the first wizard card of the config decides; further ones are not looked at.
    const std::string& id = wizards.front().Id;
    const userdata::CardContainer& cards = playerCards_.CardReadOnly();
    // At or above, unlike the level change: a card at level 5 brings the wizard back on a load
    // that has none.
    if (cards.ContainsKey(id) && cards[id].GetLevel() >= WizardSpawnLevel) {
        TrySpawn();
    }
}

void WizardSpawner::TrySpawn() {
    if (!field_.GetAll<Wizard>().empty()) {
        return;
    }
    common::Int2 cell;
    // With no free cell the wizard is not queued; the next event that qualifies tries again.
    if (!spawnPositions_.TryGetGridPosition(cell)) {
        return;
    }
    auto wizard = std::make_shared<Wizard>();
    // Position and cells are set before the wizard joins the field, because listeners to the add
    // event read them, as the boost areas do.
    wizard->SetGridPosition(cell);
    wizard->SetCells({cell});
    field_.AddToField(wizard);
}

}  // namespace tobrins::field
