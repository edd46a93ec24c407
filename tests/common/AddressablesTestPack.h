/*
 * Fills a caller's TestContentPack with assets that refer to each other by key, so a service can
 * follow the links as it would in real content. One chain starts at GlobalAddressablesPack.asset
 * and goes through the bundles to their variants. The other starts at ConfigsVersionsPack.asset
 * and goes through a version's FullVersionConfigProvider and GlobalConfigProvider to an
 * EventGlobalConfig. The keys inside the JSON texts must match the names passed to Add, so
 * renaming an asset means changing both. The caller creates the loader afterwards.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/assets/TestContentPack.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/GlobalAddressablesPack.h"

namespace tobrins::common::testsupport {

// A complete small content pack for the asset service: every pack asset, main and event variants
// of the mode bundles, per-mode variants for Main and Desert, and a version pack "1.0" whose
// event-wide configs exist for Main and Desert.
inline void AddAddressablesAssets(platform::assets::test_support::TestContentPack& pack) {
    using platform::assets::test_support::PngBytes;
    // The key resource_coin leads to coin.png through MainIcons and to coin_event.png through
    // DesertIcons, and the images differ in size (16 against 24), so a test can tell which one was
    // resolved. Sprites.Desert lists DesertIcons ahead of MainIcons although both define that key,
    // so the order of the list is part of the data.
    pack.Add("coin.png", "Sprite", PngBytes(16, 16))
        .Add("coin_event.png", "Sprite", PngBytes(24, 24))
        .Add("MainIcons.asset", "BasicSpriteProvider", R"({"sprites": {"resource_coin": "coin.png"}})")
        .Add("DesertIcons.asset", "BasicSpriteProvider",
             R"({"sprites": {"resource_coin": "coin_event.png"}})")
        .Add("Sprites.Main.asset", "SpriteProviderComposite", R"({"spriteProviders": ["MainIcons.asset"]})")
        .Add("Sprites.Desert.asset", "SpriteProviderComposite",
             R"({"spriteProviders": ["DesertIcons.asset", "MainIcons.asset"]})")
        .Add("SpriteProviderBundle.asset", "SpriteProviderBundle",
             R"({"bundles": {"Main": "Sprites.Main.asset", "Desert": "Sprites.Desert.asset"}})")
        .Add("World.Main.asset", "EntityWorldViewProvider", "{}")
        .Add("World.Desert.asset", "EntityWorldViewProvider", "{}")
        .Add("EntityWorldViewBundle.asset", "EntityWorldViewBundle",
             R"({"bundles": {"Main": "World.Main.asset", "Desert": "World.Desert.asset"}})");
    // Adds two variants and the bundle that names them. For "PopupsBundle" and "PopupProvider" it
    // adds PopupProvider.Main.asset, PopupProvider.Event.asset and PopupsBundle.asset, whose
    // mainProvider and eventProvider hold those two keys. Both arguments serve as asset type names
    // as well as file stems, so they must be spelled exactly like the types.
    const auto modePair = [&pack](const std::string& bundle, const std::string& variant) {
        pack.Add(variant + ".Main.asset", variant, "{}")
            .Add(variant + ".Event.asset", variant, "{}")
            .Add(bundle + ".asset", bundle,
                 R"({"mainProvider": ")" + variant + R"(.Main.asset", "eventProvider": ")" + variant +
                     R"(.Event.asset"})");
    };
    // The bundle comes first and the variant second; both are strings, so swapped arguments would
    // still compile.
    modePair("PopupsBundle", "PopupProvider");
    modePair("WindowsBundle", "WindowProvider");
    modePair("EntityUIViewBundle", "EntityUIViewProvider");
    modePair("EmitterBundle", "EmitterSettings");
    // The mini game bundle is written out because its fields are Main and Event and its variants
    // are not named after their type. app.json is only referred to; no asset with that key is
    // added here. Version 2.0 lists Desert alone and points it at EventGlobalConfig.Desert2.asset,
    // so Desert resolves differently under 1.0 and 2.0, and Main has an entry under 1.0 only.
    pack.Add("MiniGames.Main.asset", "MiniGameAddressablePack", "{}")
        .Add("MiniGames.Event.asset", "MiniGameAddressablePack", "{}")
        .Add("MiniGameBundle.asset", "MiniGameBundle",
             R"({"Main": "MiniGames.Main.asset", "Event": "MiniGames.Event.asset"})")
        .Add("UIViewTemplateProvider.asset", "UIViewTemplateProvider", "{}")
        .Add("PromotionViewsProvider.asset", "PromotionViewsProvider", "{}")
        .Add("AudioSettings.asset", "AudioSettings", "{}")
        .Add("GlobalAppConfigsProvider.asset", "GlobalAppConfigsProvider",
             R"({"AppConfigTextAsset": "app.json"})")
        .Add("AdventureResourceProvider.asset", "AdventureResourceProvider", "{}")
        .Add("GlobalAddressablesPack.asset", "GlobalAddressablesPack", R"({
            "PopupsBundle": "PopupsBundle.asset", "WindowsBundle": "WindowsBundle.asset",
            "EntityWorldViewBundle": "EntityWorldViewBundle.asset",
            "SpriteProviderBundle": "SpriteProviderBundle.asset",
            "EntityUIViewBundle": "EntityUIViewBundle.asset", "EmitterBundle": "EmitterBundle.asset",
            "MiniGameBundle": "MiniGameBundle.asset",
            "UIViewTemplateProviderAsset": "UIViewTemplateProvider.asset",
            "PromotionViewProvider": "PromotionViewsProvider.asset", "AudioSettings": "AudioSettings.asset",
            "GlobalAppConfigsProvider": "GlobalAppConfigsProvider.asset",
            "AdventureProvider": "AdventureResourceProvider.asset"})")
        .Add("EventGlobalConfig.Main.asset", "EventGlobalConfig", "{}")
        .Add("EventGlobalConfig.Desert.asset", "EventGlobalConfig", "{}")
        .Add("EventGlobalConfig.Desert2.asset", "EventGlobalConfig", "{}")
        .Add("GlobalConfigProvider_1.0.asset", "GlobalConfigProvider",
             R"({"EventGlobalConfigAssets": {"Main": "EventGlobalConfig.Main.asset",
                                             "Desert": "EventGlobalConfig.Desert.asset"}})")
        .Add("GlobalConfigProvider_2.0.asset", "GlobalConfigProvider",
             R"({"EventGlobalConfigAssets": {"Desert": "EventGlobalConfig.Desert2.asset"}})")
        .Add("FullVersionConfigProvider_1.0.asset", "FullVersionConfigProvider",
             R"({"GlobalConfigProvider": "GlobalConfigProvider_1.0.asset"})")
        .Add("FullVersionConfigProvider_2.0.asset", "FullVersionConfigProvider",
             R"({"GlobalConfigProvider": "GlobalConfigProvider_2.0.asset"})")
        .Add("ConfigsVersionsPack.asset", "ConfigsVersionsPack",
             R"({"VersionConfigs": {"1.0": "FullVersionConfigProvider_1.0.asset",
                                    "2.0": "FullVersionConfigProvider_2.0.asset"}})");
}

}  // namespace tobrins::common::testsupport
