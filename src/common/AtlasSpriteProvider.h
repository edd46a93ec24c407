#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/SpriteProvider.h"
#include "platform/assets/AssetDependency.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// Icons by name out of one atlas. In a document: "atlas", the atlas's asset key, and "mapping",
// from the icon's name to the sprite's name inside the atlas.
class AtlasSpriteProvider : public SpriteProvider {
public:
    static constexpr std::string_view AssetTypeName = "AtlasSpriteProvider";
    using AtlasSpritesMapping = std::map<std::string, std::string, std::less<>>;

    bool HasSprite(std::string_view name) const override;
    // Nothing for an unknown name too (callers are meant to ask HasSprite first), and for a name
    // the atlas does not have.
    std::optional<platform::assets::Sprite> GetSpriteByKey(std::string_view name) const override;

    static bool AcceptsAssetType(std::string_view type) { return type == AssetTypeName; }
    static std::shared_ptr<AtlasSpriteProvider> ReadAsset(const platform::assets::AssetSource& source);

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AtlasSpriteProvider>& type) {
        type.Name("AtlasSpriteProvider")
            .Base<SpriteProvider>()
            .Field("_atlas", &AtlasSpriteProvider::_atlas, "atlas")
            .Field("_mapping", &AtlasSpriteProvider::_mapping, "mapping");
    }

private:
    platform::assets::AssetDependency<platform::assets::SpriteAtlas> _atlas;
    AtlasSpritesMapping _mapping;
};

}  // namespace tobrins::common

TOBRINS_REFLECT_EXTERN(tobrins::common::AtlasSpriteProvider)
