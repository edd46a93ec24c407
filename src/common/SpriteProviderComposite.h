#pragma once

#include "platform/reflect/ExternType.h"

#include <optional>
#include <string_view>
#include <vector>

#include "common/ISpriteProvider.h"
#include "common/SpriteProvider.h"
#include "platform/assets/AssetDependency.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/Sprite.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// The icons of one mode: asks its providers in order. In a document: "spriteProviders", the asset
// keys of the providers.
class SpriteProviderComposite : public platform::assets::DataAsset, public ISpriteProvider {
public:
    static constexpr std::string_view AssetTypeName = "SpriteProviderComposite";

    bool HasSprite(std::string_view name) const override;
    // The icon of the first provider that has the name. An empty name is an error of the caller:
    // logged, and nothing.
    std::optional<platform::assets::Sprite> GetSpriteByKey(std::string_view name) const override;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SpriteProviderComposite>& type) {
        type.Name("SpriteProviderComposite")
            .Base<platform::assets::DataAsset>()
            .Field("_spriteProviders", &SpriteProviderComposite::_spriteProviders, "spriteProviders");
    }

private:
    std::vector<platform::assets::AssetDependency<SpriteProvider>> _spriteProviders;
};

}  // namespace tobrins::common

TOBRINS_REFLECT_EXTERN(tobrins::common::SpriteProviderComposite)
