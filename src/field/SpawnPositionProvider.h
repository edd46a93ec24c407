#pragma once

#include <array>

#include "common/Int2.h"

namespace tobrins::field {

class Field;

// The cell where a newcomer (a barrel, a mystery barrel, the wizard) lands: the first free cell of a
// block of five rows across the whole grid, starting two rows above the cannon, walked in a zigzag
// (row 0 left to right, row 1 right to left, ...). Reachability plays no part.
class SpawnPositionProvider {
public:
    static constexpr int Width = 11;
    static constexpr int Rows = 5;

    explicit SpawnPositionProvider(const Field& field);
    SpawnPositionProvider(const SpawnPositionProvider&) = delete;
    SpawnPositionProvider& operator=(const SpawnPositionProvider&) = delete;

    // False when no cell of the block is free, and when the level has no cannon (logged once until
    // a cannon is there again): nothing lands then.
    bool TryGetGridPosition(common::Int2& position) const;

private:
    const Field& field_;
    std::array<common::Int2, Width * Rows> offsets_{};
    mutable bool missingCannonLogged_ = false;
};

}  // namespace tobrins::field
