/*
 * Builds the two mode lists once, on first use, and hands out references that stay valid until the
 * program ends.
 */
#include "config/ValidationEventTypes.h"

namespace tobrins::config {

const std::vector<common::EventType>& ValidationEventTypes::All() {
    static const std::vector<common::EventType> all{common::EventType::Main,   common::EventType::Candy,
                                                    common::EventType::Desert, common::EventType::Zombie,
                                                    common::EventType::Space,  common::EventType::Submarine};
    return all;
}

const std::vector<common::EventType>& ValidationEventTypes::Events() {
    // Skips the first element by position, not by value, so Main must stay at the front of All.
    static const std::vector<common::EventType> events(All().begin() + 1, All().end());
    return events;
}

}  // namespace tobrins::config
