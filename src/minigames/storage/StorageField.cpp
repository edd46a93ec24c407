/*
 * Builds a rectangular grid of closed elements and answers which of them are still closed. Reads
 * and writes of a single cell pass through the bounds test in Contains, and IsOpen treats a cell
 * outside as open, so the counting methods never count one. Each count holds one index fixed and
 * walks the other.
 */
#include "minigames/storage/StorageField.h"

#include <algorithm>

namespace tobrins::minigames::storage {

StorageField StorageField::Closed(std::int32_t columns, std::int32_t rows) {
    StorageField field;
    // Negative sizes become 0 before the cast, since -1 as size_t would ask for a huge vector.
    field.Elements.assign(static_cast<std::size_t>(std::max(columns, 0)),
                          std::vector<StorageFieldElement>(static_cast<std::size_t>(std::max(rows, 0))));
    return field;
}

std::int32_t StorageField::Columns() const {
    return static_cast<std::int32_t>(Elements.size());
}

std::int32_t StorageField::Rows() const {
    // The empty test must come first, as front() on an empty vector is undefined.
    return Elements.empty() ? 0 : static_cast<std::int32_t>(Elements.front().size());
}

bool StorageField::Contains(common::Int2 position) const {
    return position.x >= 0 && position.x < Columns() && position.y >= 0 && position.y < Rows();
}

bool StorageField::IsOpen(common::Int2 position) const {
    if (!Contains(position)) {
        return true;
    }
    return Elements[static_cast<std::size_t>(position.x)][static_cast<std::size_t>(position.y)].IsOpened;
}

void StorageField::SetOpened(common::Int2 position) {
    if (Contains(position)) {
        Elements[static_cast<std::size_t>(position.x)][static_cast<std::size_t>(position.y)].IsOpened = true;
    }
}

bool StorageField::IsAllOpened() const {
    return std::all_of(Elements.begin(), Elements.end(), [](const std::vector<StorageFieldElement>& column) {
        return std::all_of(column.begin(), column.end(),
                           [](const StorageFieldElement& element) { return element.IsOpened; });
    });
}

std::int32_t StorageField::CountUnopenedElementsImRowByRadius(std::int32_t row, std::int32_t column,
                                                              std::int32_t cellRadius) const {
    std::int32_t count = 0;
    const std::int32_t from = std::max(0, column - cellRadius);
    // The walk is along the second index, so Rows() limits it. With 5 rows, column 4 and radius 1
    // it covers 3 to 4, and leaving out 4 itself gives at most 1.
    const std::int32_t to = std::min(column + cellRadius, Rows() - 1);
    for (std::int32_t c = from; c <= to; ++c) {
        if (c != column && !IsOpen({row, c})) {
            ++count;
        }
    }
    return count;
}

std::int32_t StorageField::CountUnopenedElementsInColumnByRadius(std::int32_t row, std::int32_t column,
                                                                 std::int32_t cellRadius) const {
    std::int32_t count = 0;
    const std::int32_t from = std::max(0, row - cellRadius);
    // The first index is walked here, so the limit is Columns().
    const std::int32_t to = std::min(row + cellRadius, Columns() - 1);
    for (std::int32_t r = from; r <= to; ++r) {
        if (r != row && !IsOpen({r, column})) {
            ++count;
        }
    }
    return count;
}

std::int32_t StorageField::CountUnopenedElementsInRow(std::int32_t row) const {
    // row is a first index, hence the check against Columns().
    if (row < 0 || row >= Columns()) {
        return 0;
    }
    std::int32_t count = 0;
    for (std::int32_t c = 0; c < Rows(); ++c) {
        count += IsOpen({row, c}) ? 0 : 1;
    }
    return count;
}

std::int32_t StorageField::CountUnopenedElementsInColumn(std::int32_t column) const {
    // column is a second index, hence the check against Rows().
    if (column < 0 || column >= Rows()) {
        return 0;
    }
    std::int32_t count = 0;
    for (std::int32_t r = 0; r < Columns(); ++r) {
        count += IsOpen({r, column}) ? 0 : 1;
    }
    return count;
}

}  // namespace tobrins::minigames::storage
