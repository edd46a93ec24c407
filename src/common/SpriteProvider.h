#pragma once

#include "platform/reflect/ExternType.h"

#include <memory>
#include <string_view>

#include "common/ISpriteProvider.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// A source of icons authored in the content: a plain map of sprites, or an atlas. Loaded as a
// SpriteProvider, a document of either kind gives the object of its own kind.
class SpriteProvider : public platform::assets::DataAsset, public ISpriteProvider {
public:
    static constexpr std::string_view AssetTypeName = "SpriteProvider";

    static bool AcceptsAssetType(std::string_view type);
    static std::shared_ptr<SpriteProvider> ReadAsset(const platform::assets::AssetSource& source);

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SpriteProvider>& type) {
        type.Name("SpriteProvider").Base<platform::assets::DataAsset>();
    }

protected:
    SpriteProvider() = default;
};

}  // namespace tobrins::common

TOBRINS_REFLECT_EXTERN(tobrins::common::SpriteProvider)
