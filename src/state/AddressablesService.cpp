#include "state/AddressablesService.h"

#include "platform/reflect/Registry.h"
#include "platform/task/Waits.h"
#include "platform/task/WhenAll.h"

namespace tobrins::state {
namespace {

const platform::log::FeatureLog kLog{"Addressables"};

AddressablesService*& CurrentInstance() {
    static AddressablesService* instance = nullptr;
    return instance;
}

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
        kLog.Error("No content pack was given; no pack asset can be loaded");
        pack_ = std::make_shared<GlobalAddressablesPack>();
    }
    CurrentInstance() = this;
}

AddressablesService::~AddressablesService() {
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
    const auto keep = [this](auto bundle) {
        if (bundle != nullptr) {
            loadedBundles_.push_back(std::move(bundle));
        }
    };
    popupsBundle_ = std::make_unique<LoadingBundle<PopupsBundle>>(pack_->PopupsBundle, keep);
    windowsBundle_ = std::make_unique<LoadingBundle<WindowsBundle>>(pack_->WindowsBundle, keep);
    entityWorldViewBundle_ =
        std::make_unique<LoadingBundle<EntityWorldViewBundle>>(pack_->EntityWorldViewBundle, keep);
    spriteProviderBundle_ =
        std::make_unique<LoadingBundle<common::SpriteProviderBundle>>(pack_->SpriteProviderBundle, keep);
    entityUIViewBundle_ =
        std::make_unique<LoadingBundle<EntityUIViewBundle>>(pack_->EntityUIViewBundle, keep);
    emitterBundle_ = std::make_unique<LoadingBundle<EmitterBundle>>(pack_->EmitterBundle, keep);
    miniGameBundle_ = std::make_unique<LoadingBundle<meta::minigames::MiniGameBundle>>(pack_->MiniGameBundle);
    uiViewTemplates_ = std::make_unique<LoadingBundle<ui::common::UIViewTemplateProvider>>(
        pack_->UIViewTemplateProviderAsset);
    promotionViews_ =
        std::make_unique<LoadingBundle<promotions::PromotionViewsProvider>>(pack_->PromotionViewProvider);
    audioSettings_ = std::make_unique<LoadingBundle<field::view::AudioSettings>>(pack_->AudioSettings);
    globalAppConfigs_ =
        std::make_unique<LoadingBundle<state::GlobalAppConfigsProvider>>(pack_->GlobalAppConfigsProvider);
    currentEventType_ = common::EventType::Main;
    initialized_ = true;

    backgroundLoad_ = RunLoadBundlesInBackground();

    // The getters do not wait, and start-up reads these right after; the mode bundles go on
    // switching in the background.
    co_await platform::task::WhenAll(miniGameBundle_->Completion(), uiViewTemplates_->Completion(),
                                     promotionViews_->Completion(), audioSettings_->Completion(),
                                     globalAppConfigs_->Completion());
}

platform::task::Task<> AddressablesService::RunLoadBundlesInBackground() {
    try {
        co_await LoadBundles();
    } catch (...) {
        // LoadBundles has logged it; the scene start's own call reports it again.
    }
}

bool AddressablesService::ModeBundlesDone() const {
    return popupsBundle_->IsDone() && windowsBundle_->IsDone() && entityWorldViewBundle_->IsDone() &&
           spriteProviderBundle_->IsDone() && entityUIViewBundle_->IsDone() && emitterBundle_->IsDone();
}

platform::task::Task<> AddressablesService::LoadBundles() {
    if (!initialized_) {
        throw std::logic_error("AddressablesService.LoadBundles was called before Initialize");
    }
    while (isLoadingBundles_) {
        const platform::task::TaskCompletionSource<> running = bundlesSwitched_;
        co_await running.Task();
    }
    isLoadingBundles_ = true;
    bundlesSwitched_ = platform::task::TaskCompletionSource<>();

    std::exception_ptr failure;
    try {
        co_await platform::task::WaitUntil([this] { return ModeBundlesDone(); });
        failure = co_await SwitchBundles(currentEventType_);
    } catch (...) {
        failure = std::current_exception();
    }

    isLoadingBundles_ = false;
    platform::task::TaskCompletionSource<> switched = bundlesSwitched_;
    switched.TrySetResult();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

platform::task::Task<std::exception_ptr> AddressablesService::SwitchBundles(common::EventType eventType) {
    std::exception_ptr failure;
    const auto reportPack = [&failure](const auto& loading) {
        if (loading->Failed()) {
            const std::string text = fmt::format("Loading failed. Type: {}", loading->TypeName());
            kLog.Error("{}", text);
            if (!failure) {
                failure = std::make_exception_ptr(std::runtime_error(text));
            }
        }
    };
    reportPack(popupsBundle_);
    reportPack(windowsBundle_);
    reportPack(entityWorldViewBundle_);
    reportPack(spriteProviderBundle_);
    reportPack(entityUIViewBundle_);
    reportPack(emitterBundle_);

    std::vector<platform::task::Task<std::exception_ptr>> switches;
    switches.reserve(loadedBundles_.size());
    for (const auto& bundle : loadedBundles_) {
        switches.push_back(Outcome(bundle->LoadBundle(eventType)));
    }
    for (const std::exception_ptr& outcome : co_await platform::task::WhenAll(std::move(switches))) {
        if (outcome) {
            kLog.Error("A bundle could not be switched to {}: {}", NameOf(eventType),
                       platform::log::DescribeException(outcome));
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
    const auto bundle = ResultOf(spriteProviderBundle_);
    return bundle == nullptr ? nullptr : bundle->Bundle();
}

std::shared_ptr<field::view::EntityWorldViewProvider> AddressablesService::EntityWorldView() const {
    const auto bundle = ResultOf(entityWorldViewBundle_);
    return bundle == nullptr ? nullptr : bundle->Bundle();
}

std::shared_ptr<field::view::EntityUIViewProvider> AddressablesService::EntityUIView() const {
    const auto bundle = ResultOf(entityUIViewBundle_);
    return bundle == nullptr ? nullptr : bundle->Bundle();
}

std::shared_ptr<ui::common::EmitterSettings> AddressablesService::EmitterSettings() const {
    const auto bundle = ResultOf(emitterBundle_);
    return bundle == nullptr ? nullptr : bundle->Bundle();
}

std::shared_ptr<ui::popup::PopupProvider> AddressablesService::PopupProvider() const {
    const auto bundle = ResultOf(popupsBundle_);
    return bundle == nullptr ? nullptr : bundle->Bundle();
}

std::shared_ptr<ui::window::WindowProvider> AddressablesService::WindowProvider() const {
    const auto bundle = ResultOf(windowsBundle_);
    return bundle == nullptr ? nullptr : bundle->Bundle();
}

std::shared_ptr<meta::minigames::MiniGameAddressablePack> AddressablesService::MiniGamePack() const {
    const auto bundle = ResultOf(miniGameBundle_);
    return bundle == nullptr ? nullptr : (*bundle)[currentEventType_];
}

std::shared_ptr<ui::common::UIViewTemplateProvider> AddressablesService::UIViewTemplates() const {
    return ResultOf(uiViewTemplates_);
}

std::shared_ptr<promotions::PromotionViewsProvider> AddressablesService::PromotionViews() const {
    return ResultOf(promotionViews_);
}

std::shared_ptr<field::view::AudioSettings> AddressablesService::AudioSettings() const {
    return ResultOf(audioSettings_);
}

std::shared_ptr<state::GlobalAppConfigsProvider> AddressablesService::GlobalAppConfigs() const {
    return ResultOf(globalAppConfigs_);
}

std::shared_ptr<adventure::AdventureResourceProvider> AddressablesService::AdventureResourceProvider() const {
    return ResultOf(adventureProvider_);
}

platform::task::Task<> AddressablesService::LoadAdventureProvider() {
    adventureProvider_ =
        std::make_unique<LoadingBundle<adventure::AdventureResourceProvider>>(pack_->AdventureProvider);
    co_await adventureProvider_->Completion();
}

void AddressablesService::ReleaseAdventureProvider() {
    pack_->AdventureProvider.ReleaseAsset();
}

const state::GlobalConfigProvider* AddressablesService::GlobalConfigsOf(std::string_view version) const {
    const state::FullVersionConfigProvider* provider = nullptr;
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
    if (mainEventGlobalConfig_ == nullptr) {
        const state::GlobalConfigProvider* mainConfigs = GlobalConfigsOf(mainGameBalanceVersion);
        if (mainConfigs != nullptr && mainConfigs->HasEventGlobalConfig(common::EventType::Main)) {
            const auto reference = mainConfigs->EventGlobalConfigAssets.at(common::EventType::Main);
            std::exception_ptr failure;
            try {
                mainEventGlobalConfig_ = co_await reference.LoadAssetAsync().Completion();
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                reference.ReleaseAsset();
                std::rethrow_exception(failure);
            }
        }
    }

    if (eventType == common::EventType::Main ||
        (eventType == eventGlobalConfigType_ && eventBalanceVersion == eventGlobalConfigVersion_)) {
        co_return;
    }
    const state::GlobalConfigProvider* eventConfigs = GlobalConfigsOf(eventBalanceVersion);
    if (eventConfigs == nullptr || !eventConfigs->HasEventGlobalConfig(eventType)) {
        co_return;
    }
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
