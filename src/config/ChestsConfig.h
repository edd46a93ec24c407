#pragma once

#include <string>

#include "config/ChestConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The chests of a mode by chest id, in file order. In JSON it is the map itself.
class ChestsConfig : public platform::json::OrderedMap<std::string, ChestConfig> {};

}  // namespace tobrins::config
