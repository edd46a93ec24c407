#include "field/WizardSpawner.h"

#include <memory>
#include <utility>

#include "field/Field.h"
#include "field/SpawnPositionProvider.h"
#include "field/Wizard.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"

namespace tobrins::field {

WizardSpawner::WizardSpawner(Field& field, const SpawnPositionProvider& spawnPositions,
                             state::UserDataContainer& userData,
                             const state::SpecificConfigContainer& configs,
                             platform::reactive::Observable<std::int32_t> levelLoadStream)
    : field_(field),
      spawnPositions_(spawnPositions),
      userData_(userData),
      configs_(configs),
      levelLoadStream_(std::move(levelLoadStream)) {}

void WizardSpawner::Initialize() {
    subscriptions_.Add(userData_.CardReadOnly().CardLevelChanged().Subscribe(
        [this](const std::string& cardId) { HandleCardLevelChanged(cardId); }));
    subscriptions_.Add(levelLoadStream_.Subscribe([this](std::int32_t level) { HandleLevelLoad(level); }));
}

void WizardSpawner::Dispose() {
    subscriptions_.Clear();
}

void WizardSpawner::HandleCardLevelChanged(const std::string& cardId) {
    const config::CardConfig* card = configs_.Cards.GetCard(cardId);
    if (card == nullptr || card->Type != common::CardType::Wizard) {
        return;
    }
    const userdata::CardContainer& cards = userData_.CardReadOnly();
    if (cards.ContainsKey(cardId) && cards[cardId].GetLevel() == WizardSpawnLevel) {
        TrySpawn();
    }
}

void WizardSpawner::HandleLevelLoad(std::int32_t) {
    const auto& wizards = configs_.Cards.GetCardsByType(common::CardType::Wizard);
    if (wizards.empty()) {
        return;
    }
    const std::string& id = wizards.front().Id;
    const userdata::CardContainer& cards = userData_.CardReadOnly();
    if (cards.ContainsKey(id) && cards[id].GetLevel() >= WizardSpawnLevel) {
        TrySpawn();
    }
}

void WizardSpawner::TrySpawn() {
    if (!field_.GetAll<Wizard>().empty()) {
        return;
    }
    common::Int2 cell;
    if (!spawnPositions_.TryGetGridPosition(cell)) {
        return;
    }
    auto wizard = std::make_shared<Wizard>();
    wizard->SetGridPosition(cell);
    wizard->SetCells({cell});
    field_.AddToField(wizard);
}

}  // namespace tobrins::field
