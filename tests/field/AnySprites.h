#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/ISpriteProvider.h"
#include "platform/assets/Sprite.h"

namespace tobrins::field::testing {

// Knows a picture by every name: `pixels` across at 64 pixels a unit, so 64 makes each one cell
// across and 0 leaves the size unset for tests that only look at which picture was chosen.
class AnySprites final : public common::ISpriteProvider {
public:
    explicit AnySprites(float pixels = 64.0f) : pixels_(pixels) {}

    bool HasSprite(std::string_view) const override { return true; }
    std::optional<platform::assets::Sprite> GetSpriteByKey(std::string_view name) const override {
        platform::assets::Sprite sprite;
        sprite.key = std::string(name);
        if (pixels_ > 0.0f) {
            sprite.width = pixels_;
            sprite.height = pixels_;
            sprite.pixelsPerUnit = 64.0f;
        }
        return sprite;
    }

private:
    float pixels_;
};

}  // namespace tobrins::field::testing
