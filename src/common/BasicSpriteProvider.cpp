/*
 * Serves icons from a map, read from a JSON document, in which each name holds its own sprite
 * dependency.
 */
#include "common/BasicSpriteProvider.h"

#include "platform/reflect/InstantiateType.h"

#include "platform/assets/AssetTraits.h"

namespace tobrins::common {

bool BasicSpriteProvider::HasSprite(std::string_view name) const {
    // A present key is enough, even when its dependency is empty; GetSpriteByKey then still
    // returns nothing.
    return _sprites.find(name) != _sprites.end();
}

std::optional<platform::assets::Sprite> BasicSpriteProvider::GetSpriteByKey(std::string_view name) const {
    const auto found = _sprites.find(name);
    if (found == _sprites.end() || !found->second) {
        return std::nullopt;
    }
    // Dereferenced only after the check above has ruled out an empty dependency.
    return *found->second.Get();
}

std::shared_ptr<BasicSpriteProvider> BasicSpriteProvider::ReadAsset(
    const platform::assets::AssetSource& source) {
    return platform::assets::ReadJsonAsset<BasicSpriteProvider>(source);
}

}  // namespace tobrins::common

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::common::BasicSpriteProvider)
