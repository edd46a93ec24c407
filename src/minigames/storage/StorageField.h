#pragma once

#include <cstdint>
#include <vector>

#include "common/Int2.h"

namespace tobrins::minigames::storage {

// One crate of the field; opened once, never closed again (a new field gets new elements).
struct StorageFieldElement {
    bool IsOpened = false;

    friend bool operator==(const StorageFieldElement&, const StorageFieldElement&) = default;
};

// The crates of one field: the first index is the column, the second the row. A position (x, y)
// is (first index, second index).
struct StorageField {
    std::vector<std::vector<StorageFieldElement>> Elements;

    // A field of closed elements.
    static StorageField Closed(std::int32_t columns, std::int32_t rows);

    // The lengths of the first index and of the second (of its first column; a loaded field is
    // checked to be rectangular).
    std::int32_t Columns() const;
    std::int32_t Rows() const;
    bool Contains(common::Int2 position) const;
    // Positions outside answer true: there is nothing to open there.
    bool IsOpen(common::Int2 position) const;
    void SetOpened(common::Int2 position);
    // True for a field without elements.
    bool IsAllOpened() const;

    // Closed elements at first index row and second index c for c in [column - radius, column +
    // radius] inside the field, c = column not counted.
    std::int32_t CountUnopenedElementsImRowByRadius(std::int32_t row, std::int32_t column,
                                                    std::int32_t cellRadius) const;
    // Closed elements at second index column and first index r for r in [row - radius, row +
    // radius] inside the field, r = row not counted.
    std::int32_t CountUnopenedElementsInColumnByRadius(std::int32_t row, std::int32_t column,
                                                       std::int32_t cellRadius) const;
    // 0 outside the field.
    std::int32_t CountUnopenedElementsInRow(std::int32_t row) const;
    std::int32_t CountUnopenedElementsInColumn(std::int32_t column) const;

    friend bool operator==(const StorageField&, const StorageField&) = default;
};

}  // namespace tobrins::minigames::storage
