#pragma once

#include <cstdint>
#include <string>

#include "adventure/AdventureEntity.h"

namespace tobrins::adventure {

// One cell of the adventure map with the number of its zone: the unit of work of the logic, the
// rewards and the popups of the adventure. A value: it holds a copy of the cell as it was when made.
struct AdventureEntityInfo {
    std::int32_t Zone = 0;
    AdventureEntity Entity;

    // "AdventureEntityInfo { Zone = 2, Entity = 4_17 }".
    std::string ToString() const;

    friend bool operator==(const AdventureEntityInfo& left, const AdventureEntityInfo& right);
};

}  // namespace tobrins::adventure
