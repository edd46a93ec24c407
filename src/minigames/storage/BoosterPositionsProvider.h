#pragma once

#include <functional>
#include <vector>

#include "common/Int2.h"
#include "config/UniversalRewardType.h"

namespace tobrins::minigames::storage {

struct StorageMiniGameData;

// The cells a booster hits, in hit order, all inside the field.
class BoosterPositionsProvider {
public:
    // random: uniform in [0, 1], for the dynamite's coin toss between two equal lines.
    explicit BoosterPositionsProvider(std::function<double()> random) : random_(std::move(random)) {}

    // A dynamite bundle hits its four neighbours (left, right, up, down); a dynamite hits the two
    // neighbours along y when more of them are closed than along x (a tie is a coin toss), else the
    // two along x. Opened cells are kept. Any other reward type throws std::out_of_range naming
    // "boosterType".
    std::vector<common::Int2> GetBoosterPositions(const StorageMiniGameData& data, common::Int2 position,
                                                  config::UniversalRewardType boosterType) const;

    static bool IsBooster(config::UniversalRewardType type) {
        return type == config::UniversalRewardType::Dynamite ||
               type == config::UniversalRewardType::DynamiteBundle;
    }

private:
    std::function<double()> random_;
};

}  // namespace tobrins::minigames::storage
