#pragma once

#include <vector>

#include "events/EventType.h"

namespace tobrins::config {

// The modes whose configs the offline config check loads.
class ValidationEventTypes {
public:
    // Main, Candy, Desert, Zombie, Space, Submarine, in this order.
    static const std::vector<events::EventType>& All();
    // All without Main.
    static const std::vector<events::EventType>& Events();
    static constexpr events::EventType Main = events::EventType::Main;
};

}  // namespace tobrins::config
