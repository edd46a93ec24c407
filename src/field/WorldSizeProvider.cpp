/*
 * Gives the adventure size while one is set, otherwise asks the field anew at each call.
 */
#include "field/WorldSizeProvider.h"

#include "field/Field.h"

namespace tobrins::field {

common::Float2 WorldSizeProvider::Size() const {
    return adventureSize_.has_value() ? *adventureSize_ : field_.WorldSize();
}

void WorldSizeProvider::SetAdventureMode(common::Float2 size) {
    // Only the height is taken over: a size of 20 by 30 becomes 11 by 30.
    adventureSize_ = common::Float2{AdventureWidth, size.y};
}

}  // namespace tobrins::field
