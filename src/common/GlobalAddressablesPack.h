/*
 * Declares one data asset made up of typed references to the game's other assets, and describes it
 * to the reflection system. Describe ties each document field name to the member that receives it.
 * The pack has no loading logic of its own: it carries references, and whoever reads it resolves
 * them.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "adventure/AdventureResourceProvider.h"
#include "common/EmitterBundle.h"
#include "common/EntityUIViewBundle.h"
#include "common/EntityWorldViewBundle.h"
#include "common/PopupsBundle.h"
#include "common/SpriteProviderBundle.h"
#include "common/WindowsBundle.h"
#include "config/GlobalAppConfigsProvider.h"
#include "field/view/AudioSettings.h"
#include "meta/minigames/MiniGameBundle.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/PromotionViewsProvider.h"
#include "ui/common/UIViewTemplateProvider.h"

namespace tobrins::common {

// The root of the game's content: the six mode bundles and the plain assets the asset service
// loads at start-up. In the document each member is the asset key of what it refers to.
class GlobalAddressablesPack : public platform::assets::DataAsset {
public:
    // Spelled like the name given to the type in Describe, but as a separate literal, so a rename
    // has to change both.
    static constexpr std::string_view AssetTypeName = "GlobalAddressablesPack";
    // The key the composition root reads the pack by.
    static constexpr std::string_view Key = "GlobalAddressablesPack.asset";

    template <typename T>
    using Reference = platform::assets::AssetReference<T>;

    // Several members here share their type's name, so the types are written with their namespace.
    // Inside the class the bare name would mean the member.
    Reference<common::PopupsBundle> PopupsBundle;
    Reference<common::WindowsBundle> WindowsBundle;
    Reference<common::EntityWorldViewBundle> EntityWorldViewBundle;
    Reference<common::SpriteProviderBundle> SpriteProviderBundle;
    Reference<common::EntityUIViewBundle> EntityUIViewBundle;
    Reference<common::EmitterBundle> EmitterBundle;
    Reference<meta::minigames::MiniGameBundle> MiniGameBundle;
    // This member's name, and so its document field, differs from the type's name by the ending
    // "Asset".
    Reference<ui::common::UIViewTemplateProvider> UIViewTemplateProviderAsset;
    // The member says "View" where the type says "Views"; the document field follows the member's
    // spelling.
    Reference<promotions::PromotionViewsProvider> PromotionViewProvider;
    Reference<field::view::AudioSettings> AudioSettings;
    Reference<config::GlobalAppConfigsProvider> GlobalAppConfigsProvider;
    Reference<adventure::AdventureResourceProvider> AdventureProvider;

    // The defaulted parameter makes this a template that can still be called without naming an
    // argument, so its body is instantiated only where it is used.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GlobalAddressablesPack>& type) {
        // The string is the field name in the document and the pointer is its target. A new
        // reference needs both a member and a Field line, and changing a string here means
        // changing the documents that use it.
        type.Name("GlobalAddressablesPack")
            .Base<platform::assets::DataAsset>()
            .Field("PopupsBundle", &GlobalAddressablesPack::PopupsBundle)
            .Field("WindowsBundle", &GlobalAddressablesPack::WindowsBundle)
            .Field("EntityWorldViewBundle", &GlobalAddressablesPack::EntityWorldViewBundle)
            .Field("SpriteProviderBundle", &GlobalAddressablesPack::SpriteProviderBundle)
            .Field("EntityUIViewBundle", &GlobalAddressablesPack::EntityUIViewBundle)
            .Field("EmitterBundle", &GlobalAddressablesPack::EmitterBundle)
            .Field("MiniGameBundle", &GlobalAddressablesPack::MiniGameBundle)
            .Field("UIViewTemplateProviderAsset", &GlobalAddressablesPack::UIViewTemplateProviderAsset)
            .Field("PromotionViewProvider", &GlobalAddressablesPack::PromotionViewProvider)
            .Field("AudioSettings", &GlobalAddressablesPack::AudioSettings)
            .Field("GlobalAppConfigsProvider", &GlobalAddressablesPack::GlobalAppConfigsProvider)
            .Field("AdventureProvider", &GlobalAddressablesPack::AdventureProvider);
    }
};

}  // namespace tobrins::common

// Placed after the namespace closes, hence the fully qualified class name.
TOBRINS_REFLECT_EXTERN(tobrins::common::GlobalAddressablesPack)
