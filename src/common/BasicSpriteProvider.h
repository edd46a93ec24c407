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
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// Icons by name, each a sprite of the content. In a document: "sprites", a map from the icon's
// name to the sprite's asset key.
class BasicSpriteProvider : public SpriteProvider {
public:
    static constexpr std::string_view AssetTypeName = "BasicSpriteProvider";
    using SpritesMapping =
        std::map<std::string, platform::assets::AssetDependency<platform::assets::Sprite>, std::less<>>;

    bool HasSprite(std::string_view name) const override;
    // Nothing for an unknown name, or for one whose picture could not be read.
    std::optional<platform::assets::Sprite> GetSpriteByKey(std::string_view name) const override;

    static bool AcceptsAssetType(std::string_view type) { return type == AssetTypeName; }
    static std::shared_ptr<BasicSpriteProvider> ReadAsset(const platform::assets::AssetSource& source);

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BasicSpriteProvider>& type) {
        type.Name("BasicSpriteProvider")
            .Base<SpriteProvider>()
            .Field("_sprites", &BasicSpriteProvider::_sprites, "sprites");
    }

private:
    SpritesMapping _sprites;
};

}  // namespace tobrins::common

TOBRINS_REFLECT_EXTERN(tobrins::common::BasicSpriteProvider)
