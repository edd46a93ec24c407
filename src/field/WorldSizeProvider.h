#pragma once

#include <optional>

#include "common/Float2.h"

namespace tobrins::field {

class Field;

// The size of the world the camera frames, in level units: the field's in the main game; the
// adventure map's while it is open, always 11 wide.
class WorldSizeProvider {
public:
    // The adventure map is as wide as the widest main level.
    static constexpr float AdventureWidth = 11.0f;

    explicit WorldSizeProvider(const Field& field) : field_(field) {}

    common::Float2 Size() const;
    void SetAdventureMode(common::Float2 size);
    void SetMainMode() { adventureSize_.reset(); }

private:
    const Field& field_;
    std::optional<common::Float2> adventureSize_;
};

}  // namespace tobrins::field
