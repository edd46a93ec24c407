#pragma once

#include <cstdint>
#include <string>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"

namespace tobrins::config {
class CardsConfig;
}

namespace tobrins::field {

class Field;
class ICardsResourceProvider;
class SpawnPositionProvider;

// Places the wizard once its card has reached level 2: when the card gets there, and at each level
// load while the card is there or beyond. Never a second wizard.
class WizardSpawner {
public:
    static constexpr std::int32_t WizardSpawnLevel = 2;

    // levelLoadStream: the level manager's LevelLoadStream.
    WizardSpawner(Field& field, const SpawnPositionProvider& spawnPositions,
                  ICardsResourceProvider& playerCards, const config::CardsConfig& cardsConfig,
                  platform::reactive::Observable<std::int32_t> levelLoadStream);
    WizardSpawner(const WizardSpawner&) = delete;
    WizardSpawner& operator=(const WizardSpawner&) = delete;

    void Initialize();
    void Dispose();
    // No wizard on the field yet and a free spawn cell: the wizard lands there, without a barrel.
    void TrySpawn();

private:
    void HandleCardLevelChanged(const std::string& cardId);
    void HandleLevelLoad(std::int32_t level);

    Field& field_;
    const SpawnPositionProvider& spawnPositions_;
    ICardsResourceProvider& playerCards_;
    const config::CardsConfig& cardsConfig_;
    platform::reactive::Observable<std::int32_t> levelLoadStream_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::field
