/*
 * Declares the root asset as a flat set of typed references, plus the description that ties each
 * one to a field name in the document. It holds no loading logic of its own: a reader finds the
 * pack by Key, and the references lead on to the bundles and single assets.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "adventure/AdventureResourceProvider.h"
#include "common/SpriteProviderBundle.h"
#include "field/view/AudioSettings.h"
#include "meta/minigames/MiniGameBundle.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/PromotionViewsProvider.h"
#include "state/EmitterBundle.h"
#include "state/EntityUIViewBundle.h"
#include "state/EntityWorldViewBundle.h"
#include "state/GlobalAppConfigsProvider.h"
#include "state/PopupsBundle.h"
#include "state/WindowsBundle.h"
#include "ui/popup/rewards/UIViewTemplateProvider.h"

namespace tobrins::state {

// The root of the game's content: the six mode bundles and the plain assets the asset service
// loads at start-up. In the document each member is the asset key of what it refers to.
class GlobalAddressablesPack : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "GlobalAddressablesPack";
    // The key the composition root reads the pack by.
    static constexpr std::string_view Key = "GlobalAddressablesPack.asset";

    // Keeps the member declarations short; the template argument fixes which asset type a key may
    // lead to.
    template <typename T>
    using Reference = platform::assets::AssetReference<T>;

    // The type is qualified because the member takes the same name: a plain PopupsBundle would
    // change its meaning within the class, which C++ does not allow.
    Reference<state::PopupsBundle> PopupsBundle;
    Reference<state::WindowsBundle> WindowsBundle;
    Reference<state::EntityWorldViewBundle> EntityWorldViewBundle;
    Reference<common::SpriteProviderBundle> SpriteProviderBundle;
    Reference<state::EntityUIViewBundle> EntityUIViewBundle;
    Reference<state::EmitterBundle> EmitterBundle;
    Reference<meta::minigames::MiniGameBundle> MiniGameBundle;
    Reference<ui::popup::rewards::UIViewTemplateProvider> UIViewTemplateProviderAsset;
    Reference<promotions::PromotionViewsProvider> PromotionViewProvider;
    Reference<field::view::AudioSettings> AudioSettings;
    // The application configs come from this reference, not from the member of the same name in
    // ConfigsVersionsPack.
    Reference<state::GlobalAppConfigsProvider> GlobalAppConfigsProvider;
    Reference<adventure::AdventureResourceProvider> AdventureProvider;

    // Being a template, the body is instantiated where it is used and not by merely including the
    // header.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GlobalAddressablesPack>& type) {
        // The field names are strings written by hand, so renaming a member does not rename its
        // field, and changing a string changes the name expected in the document. A new reference
        // needs both a member above and a Field call here.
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

}  // namespace tobrins::state

// Placed after the namespace is closed, hence the fully qualified name.
TOBRINS_REFLECT_EXTERN(tobrins::state::GlobalAddressablesPack)
