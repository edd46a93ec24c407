#pragma once

#include <string>
#include <string_view>

#include "common/EventType.h"

namespace tobrins::events {

struct EventTypeExtension {
    // The locale key of the mode's display name: "event_" and the type's name ("event_Candy").
    static std::string GetEventNameKey(common::EventType eventType) {
        return "event_" + std::string(Name(eventType));
    }

    // The type's name as the records write it; empty for a value without one.
    static std::string_view Name(common::EventType eventType) {
        switch (eventType) {
            case common::EventType::Main:
                return "Main";
            case common::EventType::Candy:
                return "Candy";
            case common::EventType::Desert:
                return "Desert";
            case common::EventType::Zombie:
                return "Zombie";
            case common::EventType::Space:
                return "Space";
            case common::EventType::Halloween:
                return "Halloween";
            case common::EventType::Christmas:
                return "Christmas";
            case common::EventType::Valentine:
                return "Valentine";
            case common::EventType::Easter:
                return "Easter";
            case common::EventType::Submarine:
                return "Submarine";
            case common::EventType::Dinoage:
                return "Dinoage";
            case common::EventType::None:
                return "None";
        }
        return {};
    }
};

}  // namespace tobrins::events
