#pragma once

#include <vector>

#include "common/EventType.h"

namespace tobrins::config {

// The modes whose configs the offline config check loads.
class ValidationEventTypes {
public:
    // Main, Candy, Desert, Zombie, Space, Submarine, in this order.
    static const std::vector<common::EventType>& All();
    // All without Main.
    static const std::vector<common::EventType>& Events();
    static constexpr common::EventType Main = common::EventType::Main;
};

}  // namespace tobrins::config
