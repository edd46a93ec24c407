#pragma once

#include <cstdint>
#include <string>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"

namespace tobrins::state {
class SpecificConfigContainer;
class UserDataContainer;
}  // namespace tobrins::state

namespace tobrins::field {

class Field;
class SpawnPositionProvider;

// Places the wizard once its card has reached level 2: when the card gets there, and at each level
// load while the card is there or beyond. Never a second wizard.
class WizardSpawner {
public:
    static constexpr std::int32_t WizardSpawnLevel = 2;

    // levelLoadStream: the level manager's LevelLoadStream.
    WizardSpawner(Field& field, const SpawnPositionProvider& spawnPositions,
                  state::UserDataContainer& userData, const state::SpecificConfigContainer& configs,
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
    state::UserDataContainer& userData_;
    const state::SpecificConfigContainer& configs_;
    platform::reactive::Observable<std::int32_t> levelLoadStream_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::field
