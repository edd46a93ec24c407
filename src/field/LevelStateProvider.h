#pragma once

#include <memory>
#include <utility>

#include "field/LevelState.h"

namespace tobrins::field {

// The state of the level on the field, for its readers (the tobrin price, the level save). The level
// manager sets it at every load; between loads it keeps the last one. While a level is loaded it is
// the very object of the level record, so a change through either is a change of both.
class LevelStateProvider {
public:
    LevelStateProvider() = default;
    LevelStateProvider(const LevelStateProvider&) = delete;
    LevelStateProvider& operator=(const LevelStateProvider&) = delete;

    // None until the first load.
    const std::shared_ptr<field::LevelState>& LevelState() const { return levelState_; }
    void SetLevelState(std::shared_ptr<field::LevelState> levelState) { levelState_ = std::move(levelState); }

private:
    std::shared_ptr<field::LevelState> levelState_;
};

}  // namespace tobrins::field
