#pragma once

#include <string>
#include <vector>

#include "platform/json/OrderedMap.h"

namespace tobrins::promotions {

// Promotion id -> the content ids (keys of the content config) a multi-content promotion offers at once,
// in file order. In JSON it is the map itself.
class PromotionsMultyContentConfig
    : public platform::json::OrderedMap<std::string, std::vector<std::string>> {};

}  // namespace tobrins::promotions
