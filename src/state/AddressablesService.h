#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "adventure/AdventureResourceProvider.h"
#include "common/EventType.h"
#include "common/IAssetBundle.h"
#include "common/ISpriteProvider.h"
#include "common/TypeNames.h"
#include "config/EventGlobalConfig.h"
#include "field/view/AudioSettings.h"
#include "field/view/EntityUIViewProvider.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/IAudioDataLoader.h"
#include "meta/minigames/MiniGameAddressablePack.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "promotions/PromotionViewsProvider.h"
#include "state/AddressablesConfigsService.h"
#include "state/FullVersionConfigProvider.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsProvider.h"
#include "ui/common/EmitterSettings.h"
#include "ui/common/UIViewTemplateProvider.h"
#include "ui/popup/PopupProvider.h"
#include "ui/window/WindowProvider.h"

namespace tobrins::state {

// The game's content: the global pack's assets, loaded at start-up, and the six mode bundles,
// switched to the current mode's variants by LoadBundles. It also holds the event-wide config
// assets of the main game and of the current event, and the adventure visuals while they are open.
//
// Getters never wait: one asked before its asset has loaded logs an error and gives nothing. Once
// Initialize has completed the plain assets are there; once LoadBundles has completed the mode
// bundles hold the current mode's variants. A pack asset that failed to load makes its getter throw
// "Loading failed. Type: {name}", as the content is broken.
class AddressablesService final : public field::view::IAudioDataLoader {
public:
    // One load of a pack asset through its reference, with an optional callback that gets the
    // asset (or nothing, when the load failed) as soon as the load is over.
    template <typename T>
    class LoadingBundle {
    public:
        using Callback = std::function<void(std::shared_ptr<T>)>;

        explicit LoadingBundle(platform::assets::AssetReference<T> reference, Callback onLoaded = {})
            : reference_(std::move(reference)), handle_(reference_.LoadAssetAsync()) {
            watcher_ = Watch(handle_, std::move(onLoaded));
        }
        LoadingBundle(const LoadingBundle&) = delete;
        LoadingBundle& operator=(const LoadingBundle&) = delete;

        bool IsDone() const { return handle_.IsDone(); }
        bool Failed() const { return handle_.Status() == platform::assets::AsyncOperationStatus::Failed; }

        // The asset. Never waits: while the load runs, or after the asset was released, an error is
        // logged and the result is empty. A failed load throws.
        std::shared_ptr<T> Result() const {
            if (!handle_.IsValid()) {
                platform::log::Logger::Error("Addressables> {} is not loaded", TypeName());
                return nullptr;
            }
            if (!handle_.IsDone()) {
                platform::log::Logger::Error("Addressables> {} was asked for before it finished loading",
                                             TypeName());
                return nullptr;
            }
            if (Failed()) {
                throw std::runtime_error(fmt::format("Loading failed. Type: {}", TypeName()));
            }
            return handle_.Result();
        }

        // Completes when the load is over, whatever its outcome.
        platform::task::Task<> Completion() const { return Settled(handle_); }

        void Release() const { reference_.ReleaseAsset(); }

        static std::string TypeName() { return common::TypeNames::ShortName(typeid(T)); }

    private:
        static platform::task::Task<> Settled(platform::assets::AsyncOperationHandle<T> handle) {
            try {
                co_await handle.Completion();
            } catch (...) {
            }
        }

        static platform::task::Task<> Watch(platform::assets::AsyncOperationHandle<T> handle,
                                            Callback onLoaded) {
            std::shared_ptr<T> asset;
            try {
                asset = co_await handle.Completion();
            } catch (...) {
            }
            if (onLoaded) {
                onLoaded(std::move(asset));
            }
        }

        platform::assets::AssetReference<T> reference_;
        platform::assets::AsyncOperationHandle<T> handle_;
        platform::task::Task<> watcher_;
    };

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
    std::shared_ptr<ui::common::UIViewTemplateProvider> UIViewTemplates() const;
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
    template <typename T>
    static std::shared_ptr<T> ResultOf(const std::unique_ptr<LoadingBundle<T>>& loading) {
        if (loading == nullptr) {
            platform::log::Logger::Error("Addressables> {} is not loaded: the service is not initialised",
                                         LoadingBundle<T>::TypeName());
            return nullptr;
        }
        return loading->Result();
    }

    bool ModeBundlesDone() const;
    platform::task::Task<> RunLoadBundlesInBackground();
    platform::task::Task<std::exception_ptr> SwitchBundles(common::EventType eventType);
    const state::GlobalConfigProvider* GlobalConfigsOf(std::string_view version) const;

    std::shared_ptr<GlobalAddressablesPack> pack_;
    AddressablesConfigsService& configs_;
    common::EventType currentEventType_ = common::EventType::Main;
    bool initialized_ = false;

    std::unique_ptr<LoadingBundle<PopupsBundle>> popupsBundle_;
    std::unique_ptr<LoadingBundle<WindowsBundle>> windowsBundle_;
    std::unique_ptr<LoadingBundle<EntityWorldViewBundle>> entityWorldViewBundle_;
    std::unique_ptr<LoadingBundle<common::SpriteProviderBundle>> spriteProviderBundle_;
    std::unique_ptr<LoadingBundle<EntityUIViewBundle>> entityUIViewBundle_;
    std::unique_ptr<LoadingBundle<EmitterBundle>> emitterBundle_;
    std::unique_ptr<LoadingBundle<meta::minigames::MiniGameBundle>> miniGameBundle_;
    std::unique_ptr<LoadingBundle<ui::common::UIViewTemplateProvider>> uiViewTemplates_;
    std::unique_ptr<LoadingBundle<promotions::PromotionViewsProvider>> promotionViews_;
    std::unique_ptr<LoadingBundle<field::view::AudioSettings>> audioSettings_;
    std::unique_ptr<LoadingBundle<state::GlobalAppConfigsProvider>> globalAppConfigs_;
    std::unique_ptr<LoadingBundle<adventure::AdventureResourceProvider>> adventureProvider_;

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
