/*
 * Builds cell ids from both coordinates, x first, so (4, 17) and (17, 4) differ.
 */
#include "adventure/AdventureUtils.h"

#include <fmt/format.h>

namespace tobrins::adventure {

std::string AdventureUtils::GridPositionToId(common::Int2 position) {
    return fmt::format("{}_{}", position.x, position.y);
}

}  // namespace tobrins::adventure
