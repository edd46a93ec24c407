#pragma once

#include <optional>
#include <string_view>

#include "platform/assets/Sprite.h"

namespace tobrins::common {

// Hands out icons by name.
class ISpriteProvider {
public:
    virtual ~ISpriteProvider() = default;

    virtual bool HasSprite(std::string_view name) const = 0;
    // Nothing for a name it does not know.
    virtual std::optional<platform::assets::Sprite> GetSpriteByKey(std::string_view name) const = 0;

protected:
    ISpriteProvider() = default;
    ISpriteProvider(const ISpriteProvider&) = default;
    ISpriteProvider& operator=(const ISpriteProvider&) = default;
};

}  // namespace tobrins::common
