#pragma once

#include <memory>
#include <utility>

#include "common/PromotionTriggerType.h"

namespace tobrins::promotions {

class IPromotionTrigger;
class IPromotionTriggerWithLevel;
class IMegaPromotionTrigger;

// What the trigger sources emit: the type of the moment and the trigger that carries its facts.
// The trigger may be shared with later emissions (the long-lived level triggers).
using PromotionTriggerPair =
    std::pair<common::PromotionTriggerType, std::shared_ptr<const IPromotionTrigger>>;
using RegistrationTriggerPair =
    std::pair<common::PromotionTriggerType, std::shared_ptr<const IPromotionTriggerWithLevel>>;
using MegaPromotionTriggerPair =
    std::pair<common::PromotionTriggerType, std::shared_ptr<const IMegaPromotionTrigger>>;

}  // namespace tobrins::promotions
