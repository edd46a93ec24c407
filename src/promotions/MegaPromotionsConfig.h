#pragma once

#include <string>

#include "platform/json/OrderedMap.h"
#include "promotions/MegaPromotionConfig.h"

namespace tobrins::promotions {

// The mega promotions of a mode by id, in file order; a start takes the first that fits. In JSON
// it is the map itself.
class MegaPromotionsConfig : public platform::json::OrderedMap<std::string, MegaPromotionConfig> {};

}  // namespace tobrins::promotions
