#include "state/GlobalAppConfigsContainer.h"

#include <exception>
#include <tuple>
#include <typeinfo>

#include "config/ConfigTypeMap.h"
#include "config/ConfigUtility.h"
#include "platform/log/Logger.h"
#include "platform/task/WhenAll.h"
#include "state/AddressablesService.h"
#include "state/GlobalAppConfigsProvider.h"

namespace tobrins::state {
namespace {

using platform::task::Task;

template <typename T>
Task<std::shared_ptr<T>> LoadConfig(const config::ConfigTypeMap::Map* map) {
    return config::ConfigUtility::CreateConfigOfType<T>(
        config::ConfigTypeMap::GetValueOrDefaultWithLog(map, typeid(T)));
}

}  // namespace

GlobalAppConfigsContainer::GlobalAppConfigsContainer(state::AddressablesService& addressables)
    : addressables_(addressables) {}

GlobalAppConfigsContainer::~GlobalAppConfigsContainer() = default;

Task<> GlobalAppConfigsContainer::Initialize(std::shared_ptr<const common::InitialArguments> /*arguments*/) {
    return reloads_.Run([this] { return Load(); });
}

Task<> GlobalAppConfigsContainer::Reload() {
    return reloads_.Run([this] { return Load(); });
}

Task<> GlobalAppConfigsContainer::Load() {
    const std::shared_ptr<GlobalAppConfigsProvider> provider = addressables_.GlobalAppConfigs();
    const config::ConfigTypeMap::Map* map = provider != nullptr ? &provider->Map : nullptr;
    // Started together, in this order; stored together once all six are in.
    Task<std::shared_ptr<config::AppConfig>> app = LoadConfig<config::AppConfig>(map);
    Task<std::shared_ptr<config::EventsConfig>> events = LoadConfig<config::EventsConfig>(map);
    Task<std::shared_ptr<shop::IAPConfig>> iap = LoadConfig<shop::IAPConfig>(map);
    Task<std::shared_ptr<config::BalanceVersionConfig>> balanceVersion =
        LoadConfig<config::BalanceVersionConfig>(map);
    Task<std::shared_ptr<config::EventRatingParams>> eventRating = LoadConfig<config::EventRatingParams>(map);
    Task<std::shared_ptr<config::ABTestConfigs>> abTests = LoadConfig<config::ABTestConfigs>(map);
    std::tuple<std::shared_ptr<config::AppConfig>, std::shared_ptr<config::EventsConfig>,
               std::shared_ptr<shop::IAPConfig>, std::shared_ptr<config::BalanceVersionConfig>,
               std::shared_ptr<config::EventRatingParams>, std::shared_ptr<config::ABTestConfigs>>
        loaded;
    try {
        auto all =
            platform::task::WhenAll(std::move(app), std::move(events), std::move(iap),
                                    std::move(balanceVersion), std::move(eventRating), std::move(abTests));
        loaded = co_await std::move(all);
    } catch (const std::exception& error) {
        platform::log::Logger::Error(
            "AppConfigs> The application configs could not be loaded; the ones loaded before stay in use: {}",
            error.what());
        throw;
    }
    auto& [appConfig, eventsConfig, iapConfig, balanceVersionConfig, eventRatingParams, abTestConfigs] =
        loaded;
    if (abTestConfigs != nullptr) {
        abTestConfigs->Initialize();
    }
    app_ = std::move(appConfig);
    events_ = std::move(eventsConfig);
    iap_ = std::move(iapConfig);
    balanceVersionConfig_ = std::move(balanceVersionConfig);
    eventRatingParams_ = std::move(eventRatingParams);
    abTestConfigs_ = std::move(abTestConfigs);
    onInitializedSubject_.OnNext();
}

}  // namespace tobrins::state
