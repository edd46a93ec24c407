/*
 * Finds a free field cell for a spawn by trying a fixed list of offsets, laid out once in the
 * constructor, from the second row past the cannon's.
 */
#include "field/SpawnPositionProvider.h"

#include <memory>

#include "field/Cannon.h"
#include "field/Field.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

SpawnPositionProvider::SpawnPositionProvider(const Field& field) : field_(field) {
    for (int i = 0; i < Width * Rows; ++i) {
        const int row = i / Width;
        const int column = i % Width;
        // Odd rows run backwards, so neighbours in the list are neighbours on the field: with a
        // Width of 5, index 4 is (4, 0) and index 5 is (4, 1).
        offsets_[static_cast<std::size_t>(i)] = {row % 2 == 1 ? Width - 1 - column : column, row};
    }
}

bool SpawnPositionProvider::TryGetGridPosition(common::Int2& position) const {
    std::shared_ptr<Cannon> cannon;
    if (!field_.TryGet<Cannon>(cannon)) {
        // Logs once until a cannon is found again, not on every call.
        if (!missingCannonLogged_) {
            missingCannonLogged_ = true;
            platform::log::Logger::Error("Field> The level has no Cannon: nothing can be spawned");
        }
        return false;
    }
    missingCannonLogged_ = false;
    const int baseRow = cannon->GridPosition().y + 2;
    for (const common::Int2& offset : offsets_) {
        const common::Int2 cell{offset.x, baseRow + offset.y};
        if (field_.IsFree(cell)) {
            position = cell;
            return true;
        }
    }
    return false;
}

}  // namespace tobrins::field
