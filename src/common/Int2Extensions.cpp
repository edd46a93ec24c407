/*
 * Lists the four cells that share a side with a cell, without bounds checks: (0, 0) also yields
 * (-1, 0) and (0, -1).
 */
#include "common/Int2Extensions.h"

namespace tobrins::common {

std::vector<Int2>& Int2Extensions::GetNeighbors(Int2 position, std::vector<Int2>& result) {
    result.clear();
    result.push_back({position.x + 1, position.y});
    result.push_back({position.x - 1, position.y});
    result.push_back({position.x, position.y + 1});
    result.push_back({position.x, position.y - 1});
    return result;
}

}  // namespace tobrins::common
