#include "platform/assets/SpriteAtlas.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::platform::assets {

std::optional<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = Sprites.find(name);
    if (found == Sprites.end() || !found->second) {
        return std::nullopt;
    }
    return *found->second.Get();
}

}  // namespace tobrins::platform::assets

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::platform::assets::SpriteAtlas)
