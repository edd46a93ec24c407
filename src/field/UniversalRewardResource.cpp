/*
 * Turns a reward kind into a newly made resource of the matching class. The resource is not put on
 * a field here; that is left to the caller.
 */
#include "field/UniversalRewardResource.h"

#include <stdexcept>

#include "config/EnumName.h"
#include "field/Coin.h"
#include "field/Elixir.h"
#include "field/Gem.h"

namespace tobrins::field {

std::shared_ptr<Resource> UniversalRewardResource::ToResource(config::UniversalRewardType rewardType) {
    using config::UniversalRewardType;
    switch (rewardType) {
        case UniversalRewardType::Gem:
            return std::make_shared<Gem>();
        case UniversalRewardType::Elixir:
            return std::make_shared<Elixir>();
        case UniversalRewardType::Coin:
            return std::make_shared<Coin>();
        default:
            // Throwing instead of returning null means a caller that gets a pointer back can use
            // it without a check.
            throw std::out_of_range("rewardType: " + config::EnumName::Of(rewardType) +
                                    " is no kind of field resource");
    }
}

}  // namespace tobrins::field
