/*
 * Gives logs and error messages one shared spelling of reward kinds.
 */
#include "meta/rewards/RewardKindName.h"

#include "config/EnumName.h"

namespace tobrins::meta::rewards {

std::string RewardKindName(config::UniversalRewardType type) {
    return config::EnumName::Of(type);
}

}  // namespace tobrins::meta::rewards
