#include "config/ValidationEventTypes.h"

namespace tobrins::config {

const std::vector<events::EventType>& ValidationEventTypes::All() {
    static const std::vector<events::EventType> all{events::EventType::Main,   events::EventType::Candy,
                                                    events::EventType::Desert, events::EventType::Zombie,
                                                    events::EventType::Space,  events::EventType::Submarine};
    return all;
}

const std::vector<events::EventType>& ValidationEventTypes::Events() {
    static const std::vector<events::EventType> events(All().begin() + 1, All().end());
    return events;
}

}  // namespace tobrins::config
