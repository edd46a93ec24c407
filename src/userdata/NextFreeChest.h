#pragma once

#include <optional>
#include <string>

#include "config/ChestState.h"

namespace tobrins::userdata {

// The chest at the head of the free chests' queue, as the shop shows it.
struct NextFreeChest {
    std::optional<std::string> Id;
    std::optional<config::ChestState> State;
};

}  // namespace tobrins::userdata
