#pragma once

#include <memory>

#include "config/UniversalRewardType.h"
#include "field/Resource.h"

namespace tobrins::field {

// The field resources of the reward kinds that lie on the field as one.
struct UniversalRewardResource {
    // A new field resource of the kind's class (gems, elixir, coins); std::out_of_range naming
    // "rewardType" for every other kind, since a caller that asks for another has mistaken the kind.
    static std::shared_ptr<Resource> ToResource(config::UniversalRewardType rewardType);
};

}  // namespace tobrins::field
