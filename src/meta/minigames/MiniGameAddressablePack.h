#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "meta/minigames/StorageMiniGameBundle.h"
#include "platform/assets/AssetDependency.h"
#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::meta::minigames {

// The views of the mini-games of one kind of mode (the main game, or any event). Its contents are
// the mini-games'; the asset layer only hands it out.
class MiniGameAddressablePack : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "MiniGameAddressablePack";

    // The storage game's views; empty (logged by the loader) when the pack names none.
    platform::assets::AssetDependency<::tobrins::meta::minigames::StorageMiniGameBundle>
        StorageMiniGameBundle;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MiniGameAddressablePack>& type) {
        type.Name("MiniGameAddressablePack")
            .Base<platform::assets::DataAsset>()
            .Field("StorageMiniGameBundle", &MiniGameAddressablePack::StorageMiniGameBundle);
    }
};

}  // namespace tobrins::meta::minigames

TOBRINS_REFLECT_EXTERN(tobrins::meta::minigames::MiniGameAddressablePack)
