#include "events/RewardsForKeysService.h"

#include "events/EventRewardConfigsProvider.h"

namespace tobrins::events {

std::int32_t RewardsForKeysService::MaxKeyCount() const {
    return rewards_ != nullptr ? rewards_->KeysCount() : 0;
}

std::int32_t RewardsForKeysService::GetAvailableKeysCountOnLevel(std::int32_t levelIndex) const {
    return rewards_ != nullptr ? rewards_->GetAvailableKeysCountOnLevel(levelIndex) : 0;
}

}  // namespace tobrins::events
