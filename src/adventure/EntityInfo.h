#pragma once

#include <cstdint>
#include <string>

namespace tobrins::adventure {

// One tapped adventure cell: its zone and its id.
struct EntityInfo {
    std::int32_t ZoneIndex = 0;
    std::string LocalId;

    friend bool operator==(const EntityInfo&, const EntityInfo&) = default;

    // "EntityInfo { ZoneIndex = 2, LocalId = 4_7 }", for the logs.
    std::string ToString() const {
        return "EntityInfo { ZoneIndex = " + std::to_string(ZoneIndex) + ", LocalId = " + LocalId + " }";
    }
};

}  // namespace tobrins::adventure
