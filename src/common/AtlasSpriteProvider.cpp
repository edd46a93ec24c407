/*
 * Resolves an icon in two steps, from the asked name to a sprite name in the mapping and from
 * there to the atlas, with both parts read from one JSON document.
 */
#include "common/AtlasSpriteProvider.h"

#include "platform/reflect/InstantiateType.h"

#include "platform/assets/AssetTraits.h"

namespace tobrins::common {

bool AtlasSpriteProvider::HasSprite(std::string_view name) const {
    // Looks at the mapping alone, so true does not promise that GetSpriteByKey finds a picture.
    return _mapping.find(name) != _mapping.end();
}

std::optional<platform::assets::Sprite> AtlasSpriteProvider::GetSpriteByKey(std::string_view name) const {
    const auto found = _mapping.find(name);
    if (found == _mapping.end() || !_atlas) {
        return std::nullopt;
    }
    return _atlas->GetSprite(found->second);
}

std::shared_ptr<AtlasSpriteProvider> AtlasSpriteProvider::ReadAsset(
    const platform::assets::AssetSource& source) {
    return platform::assets::ReadJsonAsset<AtlasSpriteProvider>(source);
}

}  // namespace tobrins::common

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::common::AtlasSpriteProvider)
