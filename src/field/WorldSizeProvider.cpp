#include "field/WorldSizeProvider.h"

#include "field/Field.h"

namespace tobrins::field {

namespace {

// The adventure map is as wide as the widest main level.
constexpr float kAdventureWidth = 11.0f;

}  // namespace

common::Float2 WorldSizeProvider::Size() const {
    return adventureSize_.has_value() ? *adventureSize_ : field_.WorldSize();
}

void WorldSizeProvider::SetAdventureMode(common::Float2 size) {
    adventureSize_ = common::Float2{kAdventureWidth, size.y};
}

}  // namespace tobrins::field
