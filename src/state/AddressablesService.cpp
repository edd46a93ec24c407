/*
 * Loads the assets of the global content pack and hands them out through getters that never wait.
 * Initialize starts the loads, lets the mode bundles switch to their event type in the background,
 * and waits just for the plain assets. LoadBundles makes overlapping switches take turns through
 * isLoadingBundles_ and bundlesSwitched_, and SwitchBundles collects failures so that one bad
 * bundle does not hold back the others. The adventure provider and the global configs of events
 * are loaded separately on request, the latter found through the balance version.
 */
#include "state/AddressablesService.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "adventure/AdventureResourceProvider.h"
#include "common/ContentLoad.h"
#include "common/ISpriteProvider.h"
#include "common/SpriteProviderBundle.h"
#include "field/view/AudioSettings.h"
#include "field/view/EntityUIViewProvider.h"
#include "field/view/EntityWorldViewProvider.h"
#include "meta/minigames/MiniGameAddressablePack.h"
#include "meta/minigames/MiniGameBundle.h"
#include "platform/log/Logger.h"
#include "platform/reflect/Registry.h"
#include "platform/task/Waits.h"
#include "platform/task/WhenAll.h"
#include "promotions/PromotionViewsProvider.h"
#include "state/EmitterBundle.h"
#include "state/EntityUIViewBundle.h"
#include "state/EntityWorldViewBundle.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsProvider.h"
#include "state/GlobalConfigProvider.h"
#include "state/PopupsBundle.h"
#include "state/WindowsBundle.h"
#include "ui/common/EmitterSettings.h"
#include "ui/popup/PopupProvider.h"
#include "ui/popup/rewards/UIViewTemplateProvider.h"
#include "ui/window/WindowProvider.h"

namespace tobrins::state {
namespace {

const platform::log::FeatureLog kAddressablesServiceLog{"Addressables"};

// The places of the pack assets in the service's list, in the order their loads start.
enum LoadSlot : std::size_t {
    // The values are indexes into loads_, so their order must match the push_back calls in
    // Initialize; a slot out of step would make ResultOf cast a load to the wrong type.
    Popups,
    Windows,
    EntityWorldViews,
    Sprites,
    EntityUIViews,
    Emitters,
    // The loads before this one are the mode bundles; the rest are the plain assets.
    MiniGames,
    UIViewTemplates,
    PromotionViews,
    Audio,
    GlobalAppConfigs,
};
// MiniGames has the value 6, so slots 0 to 5 are the mode bundles. A new mode bundle has to go
// before it, in the enum and in Initialize alike.
constexpr std::size_t ModeBundleCount = LoadSlot::MiniGames;

// T is deduced from the reference alone, since the callback type is nested in ContentLoad<T>; that
// is what lets the generic lambda in Initialize convert to it.
template <typename T>
std::unique_ptr<common::IContentLoad> Start(const platform::assets::AssetReference<T>& reference,
                                            typename common::ContentLoad<T>::Callback onLoaded = {}) {
    return std::make_unique<common::ContentLoad<T>>(reference, std::move(onLoaded));
}

template <typename T>
std::shared_ptr<T> ResultOf(const common::IContentLoad* load) {
    if (load == nullptr) {
        platform::log::Logger::Error("Addressables> {} is not loaded: the service is not initialised",
                                     common::ContentLoad<T>::TypeName());
        return nullptr;
    }
    // The cast is unchecked: T must be the type that the load in this slot was started with.
    return static_cast<const common::ContentLoad<T>&>(*load).Result();
}

// Returns a reference to the pointer itself, so the constructor and destructor can assign through
// it.
AddressablesService*& CurrentInstance() {
    static AddressablesService* instance = nullptr;
    return instance;
}

// A value without a registered name is shown as its number, so log texts never lack the event
// type.
std::string NameOf(common::EventType eventType) {
    const std::string* name = platform::reflect::Registry::GetEnum<common::EventType>().NameOf(
        static_cast<std::int64_t>(eventType));
    return name != nullptr ? *name : std::to_string(static_cast<int>(eventType));
}

// The outcome of a task as a value, so that one failure among tasks run together stops none of
// the others.
platform::task::Task<std::exception_ptr> Outcome(platform::task::Task<> task) {
    std::exception_ptr failure;
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return failure;
}

}  // namespace

AddressablesService::AddressablesService(std::shared_ptr<GlobalAddressablesPack> pack,
                                         AddressablesConfigsService& configs)
    : pack_(std::move(pack)), configs_(configs) {
    if (pack_ == nullptr) {
        kAddressablesServiceLog.Error("No content pack was given; no pack asset can be loaded");
        // An empty pack keeps pack_ non-null, because the methods below dereference it without a
        // check.
        pack_ = std::make_shared<GlobalAddressablesPack>();
    }
    CurrentInstance() = this;
}

AddressablesService::~AddressablesService() {
    // If a newer service has registered itself meanwhile, its entry must survive the destruction
    // of this one.
    if (CurrentInstance() == this) {
        CurrentInstance() = nullptr;
    }
    // Stop the background switch before the bundles it works on go.
    backgroundLoad_ = {};
}

AddressablesService* AddressablesService::Instance() {
    return CurrentInstance();
}

platform::task::Task<> AddressablesService::Initialize() {
    // Passed as the callback of the mode bundles, so loadedBundles_ fills as loads deliver, not in
    // slot order, and leaves out null results.
    const auto keep = [this](auto bundle) {
        if (bundle != nullptr) {
            loadedBundles_.push_back(std::move(bundle));
        }
    };
    std::vector<std::unique_ptr<common::IContentLoad>> loads;
    loads.push_back(Start(pack_->PopupsBundle, keep));
    loads.push_back(Start(pack_->WindowsBundle, keep));
    loads.push_back(Start(pack_->EntityWorldViewBundle, keep));
    loads.push_back(Start(pack_->SpriteProviderBundle, keep));
    loads.push_back(Start(pack_->EntityUIViewBundle, keep));
    loads.push_back(Start(pack_->EmitterBundle, keep));
    // From here on the loads have no callback: these assets never enter loadedBundles_ and so are
    // not switched by event type.
    loads.push_back(Start(pack_->MiniGameBundle));
    loads.push_back(Start(pack_->UIViewTemplateProviderAsset));
    loads.push_back(Start(pack_->PromotionViewProvider));
    loads.push_back(Start(pack_->AudioSettings));
    loads.push_back(Start(pack_->GlobalAppConfigsProvider));
    // The list is stored when complete, so LoadAt sees either no loads at all or every slot.
    loads_ = std::move(loads);
    currentEventType_ = common::EventType::Main;
    // Must be set before the background task starts, because LoadBundles throws without it.
    initialized_ = true;

    // Kept in a field so that the destructor can drop the task while it is still running.
    backgroundLoad_ = RunLoadBundlesInBackground();

    // The getters do not wait, and start-up reads these right after; the mode bundles go on
    // switching in the background.
    std::vector<platform::task::Task<>> plainAssets;
    for (std::size_t index = ModeBundleCount; index < loads_.size(); ++index) {
        plainAssets.push_back(loads_[index]->Completion());
    }
    co_await platform::task::WhenAll(std::move(plainAssets));
}

platform::task::Task<> AddressablesService::RunLoadBundlesInBackground() {
    try {
        co_await LoadBundles();
    } catch (...) {
        // LoadBundles has logged it; the scene start's own call reports it again.
    }
}

// Before Initialize the list is empty and the result is null, which ResultOf turns into a logged
// error and a null asset.
const common::IContentLoad* AddressablesService::LoadAt(std::size_t index) const {
    return index < loads_.size() ? loads_[index].get() : nullptr;
}

// Indexes loads_ directly, so it may run only after Initialize has filled the list; LoadBundles
// checks that first.
bool AddressablesService::ModeBundlesDone() const {
    for (std::size_t index = 0; index < ModeBundleCount; ++index) {
        if (!loads_[index]->IsDone()) {
            return false;
        }
    }
    return true;
}

platform::task::Task<> AddressablesService::LoadBundles() {
    if (!initialized_) {
        throw std::logic_error("AddressablesService.LoadBundles was called before Initialize");
    }
    // A loop and not a single check, because several callers can wait for the same switch: the
    // first to resume sets the flag again, and the others have to wait once more.
    while (isLoadingBundles_) {
        // The waiter holds its own copy, since the next switch replaces the field with a new
        // source.
        const platform::task::TaskCompletionSource<> running = bundlesSwitched_;
        co_await running.Task();
    }
    // Nothing suspends between the last check of the flag and this line, so no other coroutine on
    // the same thread can start a switch in between.
    isLoadingBundles_ = true;
    bundlesSwitched_ = platform::task::TaskCompletionSource<>();

    std::exception_ptr failure;
    try {
        co_await platform::task::WaitUntil([this] { return ModeBundlesDone(); });
        // The event type is read after the wait, so the switch uses the value current at that
        // moment.
        failure = co_await SwitchBundles(currentEventType_);
    } catch (...) {
        // Held back until the flag is cleared and the waiters are released; leaving here would
        // block every later call for good.
        failure = std::current_exception();
    }

    // Cleared before the signal, as a waiter may resume inside TrySetResult and test the flag at
    // once.
    isLoadingBundles_ = false;
    // Signalled through a local copy, because a resumed waiter may already put a new source into
    // the field.
    platform::task::TaskCompletionSource<> switched = bundlesSwitched_;
    switched.TrySetResult();
    // Only this caller gets the failure. Waiters are released normally and then do a switch of
    // their own.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

platform::task::Task<std::exception_ptr> AddressablesService::SwitchBundles(common::EventType eventType) {
    std::exception_ptr failure;
    // Every failed load is logged, but the first one becomes the result. If Popups and Sprites
    // both fail, there are two log entries and the exception names the popups' type, while the
    // bundles that did load are still switched.
    for (std::size_t index = 0; index < ModeBundleCount; ++index) {
        if (loads_[index]->Failed()) {
            const std::string text = fmt::format("Loading failed. Type: {}", loads_[index]->AssetTypeName());
            kAddressablesServiceLog.Error("{}", text);
            if (!failure) {
                failure = std::make_exception_ptr(std::runtime_error(text));
            }
        }
    }

    std::vector<platform::task::Task<std::exception_ptr>> switches;
    switches.reserve(loadedBundles_.size());
    for (const auto& bundle : loadedBundles_) {
        switches.push_back(Outcome(bundle->LoadBundle(eventType)));
    }
    for (const std::exception_ptr& outcome : co_await platform::task::WhenAll(std::move(switches))) {
        if (outcome) {
            kAddressablesServiceLog.Error("A bundle could not be switched to {}: {}", NameOf(eventType),
                                          platform::log::DescribeException(outcome));
            // A failed load found above takes precedence over a failed switch, and among switches
            // the first in list order wins.
            if (!failure) {
                failure = outcome;
            }
        }
    }
    co_return failure;
}

void AddressablesService::Dispose() {
    for (const auto& bundle : loadedBundles_) {
        try {
            bundle->UnloadBundle();
        } catch (const std::exception& error) {
            platform::log::Logger::Error("Failed to Unload bundle: {}", error.what());
            return;
        }
    }
    loadedBundles_.clear();
}

std::shared_ptr<common::ISpriteProvider> AddressablesService::SpriteProvider() const {
    const auto bundle = ResultOf<common::SpriteProviderBundle>(LoadAt(LoadSlot::Sprites));
    // Null both when the load has not started and when it has no result, so callers must check;
    // the same holds for the other bundle getters.
    return bundle == nullptr ? nullptr : bundle->Bundle();
}

std::shared_ptr<field::view::EntityWorldViewProvider> AddressablesService::EntityWorldView() const {
    const auto bundle = ResultOf<EntityWorldViewBundle>(LoadAt(LoadSlot::EntityWorldViews));
    return bundle == nullptr ? nullptr : bundle->Bundle();
}

std::shared_ptr<field::view::EntityUIViewProvider> AddressablesService::EntityUIView() const {
    const auto bundle = ResultOf<EntityUIViewBundle>(LoadAt(LoadSlot::EntityUIViews));
    return bundle == nullptr ? nullptr : bundle->Bundle();
}

std::shared_ptr<ui::common::EmitterSettings> AddressablesService::EmitterSettings() const {
    const auto bundle = ResultOf<EmitterBundle>(LoadAt(LoadSlot::Emitters));
    return bundle == nullptr ? nullptr : bundle->Bundle();
}

std::shared_ptr<ui::popup::PopupProvider> AddressablesService::PopupProvider() const {
    const auto bundle = ResultOf<PopupsBundle>(LoadAt(LoadSlot::Popups));
    return bundle == nullptr ? nullptr : bundle->Bundle();
}

std::shared_ptr<ui::window::WindowProvider> AddressablesService::WindowProvider() const {
    const auto bundle = ResultOf<WindowsBundle>(LoadAt(LoadSlot::Windows));
    return bundle == nullptr ? nullptr : bundle->Bundle();
}

std::shared_ptr<meta::minigames::MiniGameAddressablePack> AddressablesService::MiniGamePack() const {
    const auto bundle = ResultOf<meta::minigames::MiniGameBundle>(LoadAt(LoadSlot::MiniGames));
    // The mini-game bundle is not switched like the mode bundles; the entry for the current event
    // type is picked at each read.
    return bundle == nullptr ? nullptr : (*bundle)[currentEventType_];
}

std::shared_ptr<ui::popup::rewards::UIViewTemplateProvider> AddressablesService::UIViewTemplates() const {
    return ResultOf<ui::popup::rewards::UIViewTemplateProvider>(LoadAt(LoadSlot::UIViewTemplates));
}

std::shared_ptr<promotions::PromotionViewsProvider> AddressablesService::PromotionViews() const {
    return ResultOf<promotions::PromotionViewsProvider>(LoadAt(LoadSlot::PromotionViews));
}

std::shared_ptr<field::view::AudioSettings> AddressablesService::AudioSettings() const {
    return ResultOf<field::view::AudioSettings>(LoadAt(LoadSlot::Audio));
}

std::shared_ptr<state::GlobalAppConfigsProvider> AddressablesService::GlobalAppConfigs() const {
    return ResultOf<state::GlobalAppConfigsProvider>(LoadAt(LoadSlot::GlobalAppConfigs));
}

std::shared_ptr<adventure::AdventureResourceProvider> AddressablesService::AdventureResourceProvider() const {
    // This load lives outside loads_, so before LoadAdventureProvider the getter logs an error and
    // returns null.
    return ResultOf<adventure::AdventureResourceProvider>(adventureProvider_.get());
}

platform::task::Task<> AddressablesService::LoadAdventureProvider() {
    adventureProvider_ = Start(pack_->AdventureProvider);
    co_await adventureProvider_->Completion();
}

void AddressablesService::ReleaseAdventureProvider() {
    pack_->AdventureProvider.ReleaseAsset();
}

const state::GlobalConfigProvider* AddressablesService::GlobalConfigsOf(std::string_view version) const {
    const state::FullVersionConfigProvider* provider = nullptr;
    // The order matters: provider is set only when the lookup succeeds, so it must not be
    // dereferenced before that. An unknown version and a version without global configs both give
    // null.
    if (!configs_.TryGetVersionConfigs(version, provider) || !provider->GlobalConfigProvider) {
        return nullptr;
    }
    return provider->GlobalConfigProvider.Get().get();
}

bool AddressablesService::IsEventGlobalConfigInVersion(std::string_view version,
                                                       common::EventType eventType) const {
    const state::GlobalConfigProvider* globalConfigs = GlobalConfigsOf(version);
    return globalConfigs != nullptr && globalConfigs->HasEventGlobalConfig(eventType);
}

platform::task::Task<> AddressablesService::LoadConfigsForEvent(common::EventType eventType,
                                                                std::string mainGameBalanceVersion,
                                                                std::string eventBalanceVersion) {
    using common::EventType;
    // The main config is loaded once and then kept: later calls skip this part even with another
    // mainGameBalanceVersion.
    if (mainEventGlobalConfig_ == nullptr) {
        const state::GlobalConfigProvider* mainConfigs = GlobalConfigsOf(mainGameBalanceVersion);
        if (mainConfigs != nullptr && mainConfigs->HasEventGlobalConfig(common::EventType::Main)) {
            // Copied into the coroutine, so the load and a release after failure use the same
            // reference across the wait.
            const auto reference = mainConfigs->EventGlobalConfigAssets.at(common::EventType::Main);
            std::exception_ptr failure;
            try {
                mainEventGlobalConfig_ = co_await reference.LoadAssetAsync().Completion();
            } catch (...) {
                failure = std::current_exception();
            }
            // mainEventGlobalConfig_ is still null here, so the next call tries again. The
            // exception also ends this call before the event's config is touched.
            if (failure) {
                reference.ReleaseAsset();
                std::rethrow_exception(failure);
            }
        }
    }

    // Main was handled above, and an event already held in the same version needs no work; the
    // same event in another balance version is loaded anew.
    if (eventType == common::EventType::Main ||
        (eventType == eventGlobalConfigType_ && eventBalanceVersion == eventGlobalConfigVersion_)) {
        co_return;
    }
    const state::GlobalConfigProvider* eventConfigs = GlobalConfigsOf(eventBalanceVersion);
    // Returning before the release below leaves the config of the previous event in place when the
    // new one is not found.
    if (eventConfigs == nullptr || !eventConfigs->HasEventGlobalConfig(eventType)) {
        co_return;
    }
    // The old asset has to be released through the old reference, so this comes before the field
    // is overwritten.
    eventGlobalConfigReference_.ReleaseAsset();
    eventGlobalConfig_.reset();
    eventGlobalConfigType_ = eventType;
    eventGlobalConfigVersion_ = eventBalanceVersion;
    eventGlobalConfigReference_ = eventConfigs->EventGlobalConfigAssets.at(eventType);
    std::exception_ptr failure;
    try {
        eventGlobalConfig_ = co_await eventGlobalConfigReference_.LoadAssetAsync().Completion();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Nothing is held for this event now, so the next call loads it again.
        eventGlobalConfigReference_.ReleaseAsset();
        eventGlobalConfigReference_ = {};
        eventGlobalConfigType_ = common::EventType::None;
        eventGlobalConfigVersion_.clear();
        std::rethrow_exception(failure);
    }
}

}  // namespace tobrins::state
