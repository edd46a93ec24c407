/*
 * Binds the per-mode bundle template to composite sprite providers and gives the result its own
 * asset type name.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/SpecificModeAssetBundle.h"
#include "common/SpriteProviderComposite.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// The icons, one composite provider per mode.
class SpriteProviderBundle : public SpecificModeAssetBundle<SpriteProviderComposite> {
public:
    static constexpr std::string_view AssetTypeName = "SpriteProviderBundle";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SpriteProviderBundle>& type) {
        // The "bundles" field is described by the template base, so naming that base is enough
        // here.
        type.Name("SpriteProviderBundle").Base<SpecificModeAssetBundle<SpriteProviderComposite>>();
    }
};

}  // namespace tobrins::common

TOBRINS_REFLECT_EXTERN(tobrins::common::SpriteProviderBundle)
