#pragma once

#include <memory>
#include <utility>

#include "balance/IEventsConfigProvider.h"
#include "common/IAsyncInitializable.h"
#include "common/IReloadable.h"
#include "common/InitialArguments.h"
#include "config/ABTestConfigs.h"
#include "config/AppConfig.h"
#include "config/BalanceVersionConfig.h"
#include "config/EventRatingParams.h"
#include "config/EventsConfig.h"
#include "config/IServerRemoteConfigContainer.h"
#include "config/SequentialReloads.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "shop/IAPConfig.h"

namespace tobrins::state {

class AddressablesService;

// The configs of the application as a whole: settings, live events, purchases, AB tests, the
// balance-version rule and the event-rating parameters, read from the main asset pack. Each is
// empty until the first load. A load replaces all six at once, and only when all six loaded; a
// failed load keeps the ones before. Loads asked for while one runs wait for it. Readers wait for
// Initialize (or OnInitialized) before reading.
class GlobalAppConfigsContainer : public common::IAsyncInitializable<common::InitialArguments>,
                                  public common::IReloadable,
                                  public config::IServerRemoteConfigContainer,
                                  public balance::IEventsConfigProvider {
public:
    explicit GlobalAppConfigsContainer(state::AddressablesService& addressables);
    ~GlobalAppConfigsContainer() override;
    GlobalAppConfigsContainer(const GlobalAppConfigsContainer&) = delete;
    GlobalAppConfigsContainer& operator=(const GlobalAppConfigsContainer&) = delete;

    // Loads the six configs; the arguments are not read. Fails when one of them cannot be loaded.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;
    platform::task::Task<> Reload() override;

    // Emits once after each complete load.
    platform::reactive::Observable<platform::reactive::Unit> OnInitialized() const override {
        return onInitializedSubject_.AsObservable();
    }
    // Nothing of this container is offered to the game server.
    void RegisterRemoteConfigs(config::IServerRemoteConfigService& /*service*/) override {}

    const std::shared_ptr<config::AppConfig>& App() const { return app_; }
    void SetApp(std::shared_ptr<config::AppConfig> config) { app_ = std::move(config); }

    const std::shared_ptr<config::EventsConfig>& Events() const override { return events_; }
    void SetEvents(std::shared_ptr<config::EventsConfig> config) { events_ = std::move(config); }

    const std::shared_ptr<shop::IAPConfig>& IAP() const { return iap_; }
    void SetIAP(std::shared_ptr<shop::IAPConfig> config) { iap_ = std::move(config); }

    // Initialised (group weights and tested names parsed) before it is stored.
    const std::shared_ptr<config::ABTestConfigs>& AbTestConfigs() const { return abTestConfigs_; }
    void SetAbTestConfigs(std::shared_ptr<config::ABTestConfigs> config) {
        abTestConfigs_ = std::move(config);
    }

    const std::shared_ptr<config::EventRatingParams>& EventRatingParams() const { return eventRatingParams_; }
    void SetEventRatingParams(std::shared_ptr<config::EventRatingParams> config) {
        eventRatingParams_ = std::move(config);
    }

    const std::shared_ptr<config::BalanceVersionConfig>& BalanceVersionConfig() const {
        return balanceVersionConfig_;
    }
    void SetBalanceVersionConfig(std::shared_ptr<config::BalanceVersionConfig> config) {
        balanceVersionConfig_ = std::move(config);
    }

protected:
    state::AddressablesService& Addressables() const { return addressables_; }

private:
    platform::task::Task<> Load();

    state::AddressablesService& addressables_;
    platform::reactive::Subject<platform::reactive::Unit> onInitializedSubject_;
    std::shared_ptr<config::AppConfig> app_;
    std::shared_ptr<config::EventsConfig> events_;
    std::shared_ptr<shop::IAPConfig> iap_;
    std::shared_ptr<config::ABTestConfigs> abTestConfigs_;
    std::shared_ptr<config::EventRatingParams> eventRatingParams_;
    std::shared_ptr<config::BalanceVersionConfig> balanceVersionConfig_;
    config::SequentialReloads reloads_;
};

}  // namespace tobrins::state
