#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/AssetDependency.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/Sprite.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::platform::assets {

// A group of sprites loaded together and handed out by their names inside the group. In the
// document: "sprites", a map from the name inside the atlas to the sprite's asset key.
class SpriteAtlas : public DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "SpriteAtlas";

    std::map<std::string, AssetDependency<Sprite>, std::less<>> Sprites;

    // Nothing for a name the atlas does not have, or whose picture could not be read.
    std::optional<Sprite> GetSprite(std::string_view name) const;
    std::size_t SpriteCount() const { return Sprites.size(); }

    template <int = 0>
    static void Describe(reflect::TypeBuilder<SpriteAtlas>& type) {
        type.Name("SpriteAtlas").Base<DataAsset>().Field("Sprites", &SpriteAtlas::Sprites, "sprites");
    }
};

}  // namespace tobrins::platform::assets

TOBRINS_REFLECT_EXTERN(tobrins::platform::assets::SpriteAtlas)
