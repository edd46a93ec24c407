#pragma once

#include <functional>

#include "meta/rewards/IUniversalRewardEvaluator.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/task/Task.h"

namespace tobrins::adventure {

// What the adventure needs of the game's reward system: the evaluation of a reward's formulas now
// (to fix a cell's reward when it is excavated) and the payment of a reward with its presentation.
class IAdventureRewardSystem : public meta::rewards::IUniversalRewardEvaluator {
public:
    // Pays the reward (no time potion used at once, no preset chest contents), calls
    // onRewardIssued once it is credited, and completes when its presentation has ended.
    virtual platform::task::Task<> GiveRewardAsync(meta::rewards::UniversalRewardConfig reward,
                                                   std::function<void()> onRewardIssued) = 0;
};

}  // namespace tobrins::adventure
