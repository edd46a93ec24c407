#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/EventType.h"
#include "common/IAssetBundle.h"
#include "common/IContentLoad.h"
#include "config/EventGlobalConfig.h"
#include "field/view/IAudioDataLoader.h"
#include "platform/assets/AssetReference.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "state/AddressablesConfigsService.h"
#include "state/FullVersionConfigProvider.h"

namespace tobrins::common {
class ISpriteProvider;
}  // namespace tobrins::common
namespace tobrins::field::view {
class EntityUIViewProvider;
class EntityWorldViewProvider;
}  // namespace tobrins::field::view
namespace tobrins::meta::minigames {
class MiniGameAddressablePack;
}  // namespace tobrins::meta::minigames
namespace tobrins::promotions {
class PromotionViewsProvider;
}  // namespace tobrins::promotions
namespace tobrins::ui::common {
class EmitterSettings;
}  // namespace tobrins::ui::common
namespace tobrins::ui::popup {
class PopupProvider;
}  // namespace tobrins::ui::popup
namespace tobrins::ui::popup::rewards {
class UIViewTemplateProvider;
}
namespace tobrins::ui::window {
class WindowProvider;
}  // namespace tobrins::ui::window
namespace tobrins::adventure {
class AdventureResourceProvider;
}  // namespace tobrins::adventure

namespace tobrins::state {

class GlobalAddressablesPack;
class GlobalAppConfigsProvider;
class GlobalConfigProvider;

// The game's content: the global pack's assets, loaded at start-up, and the six mode bundles,
// switched to the current mode's variants by LoadBundles. It also holds the event-wide config
// assets of the main game and of the current event, and the adventure visuals while they are open.
//
// Getters never wait: one asked before its asset has loaded logs an error and gives nothing. Once
// Initialize has completed the plain assets are there; once LoadBundles has completed the mode
// bundles hold the current mode's variants. A pack asset that failed to load makes its getter throw
// "Loading failed. Type: {name}", as the content is broken.
//
// Each pack asset is one content load (common::IContentLoad); the service keeps them in one list,
// in the order their loads start, and reports the failed ones in that order.
class AddressablesService final : public field::view::IAudioDataLoader {
public:
    // A missing pack is logged; every load then fails.
    AddressablesService(std::shared_ptr<GlobalAddressablesPack> pack, AddressablesConfigsService& configs);
    ~AddressablesService() override;
    AddressablesService(const AddressablesService&) = delete;
    AddressablesService& operator=(const AddressablesService&) = delete;

    // The service constructed last; nullptr when there is none.
    static AddressablesService* Instance();

    // Starts every pack load and, in the background, LoadBundles for the main game; completes when
    // the plain assets have finished loading (failed ones included), so that their getters answer.
    platform::task::Task<> Initialize();

    // Switches the six mode bundles to the variants of CurrentEventType, once their assets have
    // loaded. A call while a switch runs waits for it and then switches itself, so the caller never
    // goes on before the bundles hold the mode it asked for. A pack asset or a variant that fails
    // to load is logged and fails the task; the others are switched all the same, and the next call
    // tries again.
    platform::task::Task<> LoadBundles();
    bool IsLoadingBundles() const { return isLoadingBundles_; }
    // Before Initialize no bundle is known and the getters below log that they have none.
    bool IsInitialized() const { return initialized_; }

    void SetCurrentEventType(common::EventType eventType) { currentEventType_ = eventType; }
    common::EventType CurrentEventType() const { return currentEventType_; }

    // Lets go of the variants of the mode bundles; the pack assets stay.
    void Dispose();

    std::shared_ptr<common::ISpriteProvider> SpriteProvider() const;
    std::shared_ptr<field::view::EntityWorldViewProvider> EntityWorldView() const;
    std::shared_ptr<field::view::EntityUIViewProvider> EntityUIView() const;
    std::shared_ptr<::tobrins::ui::common::EmitterSettings> EmitterSettings() const;
    std::shared_ptr<::tobrins::ui::popup::PopupProvider> PopupProvider() const;
    std::shared_ptr<::tobrins::ui::window::WindowProvider> WindowProvider() const;
    // The main game's pack in the main game, the event pack in any event.
    std::shared_ptr<meta::minigames::MiniGameAddressablePack> MiniGamePack() const;
    std::shared_ptr<ui::popup::rewards::UIViewTemplateProvider> UIViewTemplates() const;
    std::shared_ptr<promotions::PromotionViewsProvider> PromotionViews() const;
    std::shared_ptr<::tobrins::field::view::AudioSettings> AudioSettings() const override;
    std::shared_ptr<state::GlobalAppConfigsProvider> GlobalAppConfigs() const;
    std::shared_ptr<::tobrins::adventure::AdventureResourceProvider> AdventureResourceProvider() const;

    bool TryGetVersionConfigs(std::string_view version,
                              const state::FullVersionConfigProvider*& provider) const {
        return configs_.TryGetVersionConfigs(version, provider);
    }
    // The version pack's newest balance version; empty without a pack.
    std::string LatestVersion() const { return configs_.Latest(); }

    // Loads the main game's event-wide config once, and the event's when the event type or its
    // balance version changed; a missing reference leaves the held config as it is. A failed load
    // fails the task and leaves nothing held in its place.
    platform::task::Task<> LoadConfigsForEvent(common::EventType eventType,
                                               std::string mainGameBalanceVersion,
                                               std::string eventBalanceVersion);
    bool IsEventGlobalConfigInVersion(std::string_view version, common::EventType eventType) const;
    const std::shared_ptr<config::EventGlobalConfig>& EventGlobalConfig() const { return eventGlobalConfig_; }
    const std::shared_ptr<config::EventGlobalConfig>& MainEventGlobalConfig() const {
        return mainEventGlobalConfig_;
    }

    // The adventure visuals: loaded when the adventure map opens (the task completes when the load
    // is over), released when it closes.
    platform::task::Task<> LoadAdventureProvider();
    void ReleaseAdventureProvider();

private:
    // The load at that place of the list; nullptr before Initialize.
    const common::IContentLoad* LoadAt(std::size_t index) const;
    bool ModeBundlesDone() const;
    platform::task::Task<> RunLoadBundlesInBackground();
    platform::task::Task<std::exception_ptr> SwitchBundles(common::EventType eventType);
    const state::GlobalConfigProvider* GlobalConfigsOf(std::string_view version) const;

    std::shared_ptr<GlobalAddressablesPack> pack_;
    AddressablesConfigsService& configs_;
    common::EventType currentEventType_ = common::EventType::Main;
    bool initialized_ = false;

    // The pack assets, in the order their loads start: the six mode bundles first, then the plain
    // assets; empty until Initialize.
    std::vector<std::unique_ptr<common::IContentLoad>> loads_;
    std::unique_ptr<common::IContentLoad> adventureProvider_;

    // The mode bundles, in the order their loads completed.
    std::vector<std::shared_ptr<common::IAssetBundle>> loadedBundles_;
    bool isLoadingBundles_ = false;
    platform::task::TaskCompletionSource<> bundlesSwitched_;
    platform::task::Task<> backgroundLoad_;

    std::shared_ptr<config::EventGlobalConfig> mainEventGlobalConfig_;
    std::shared_ptr<config::EventGlobalConfig> eventGlobalConfig_;
    platform::assets::AssetReference<config::EventGlobalConfig> eventGlobalConfigReference_;
    common::EventType eventGlobalConfigType_ = common::EventType::None;
    std::string eventGlobalConfigVersion_;
};

}  // namespace tobrins::state
