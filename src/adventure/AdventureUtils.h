#pragma once

#include <string>

#include "common/Int2.h"

namespace tobrins::adventure {

class AdventureUtils {
public:
    // The id of the adventure cell at a grid position: "x_y" ("4_17").
    static std::string GridPositionToId(common::Int2 position);
};

}  // namespace tobrins::adventure
