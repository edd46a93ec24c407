/*
 * Picks the concrete sprite provider for an asset by the type in its entry. AcceptsAssetType and
 * ReadAsset consult the same two kinds, so a new kind has to be added to both.
 */
#include "common/SpriteProvider.h"

#include "platform/reflect/InstantiateType.h"

#include "common/AtlasSpriteProvider.h"
#include "common/BasicSpriteProvider.h"
#include "platform/assets/AssetLoadError.h"

namespace tobrins::common {

bool SpriteProvider::AcceptsAssetType(std::string_view type) {
    return BasicSpriteProvider::AcceptsAssetType(type) || AtlasSpriteProvider::AcceptsAssetType(type);
}

std::shared_ptr<SpriteProvider> SpriteProvider::ReadAsset(const platform::assets::AssetSource& source) {
    if (BasicSpriteProvider::AcceptsAssetType(source.Entry().type)) {
        return BasicSpriteProvider::ReadAsset(source);
    }
    if (AtlasSpriteProvider::AcceptsAssetType(source.Entry().type)) {
        return AtlasSpriteProvider::ReadAsset(source);
    }
    // Reached only when neither kind accepts the type; the key in the message tells which asset
    // was wrongly referenced.
    throw platform::assets::AssetLoadError("The asset \"" + source.Key() + "\" is no sprite provider");
}

}  // namespace tobrins::common

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::common::SpriteProvider)
