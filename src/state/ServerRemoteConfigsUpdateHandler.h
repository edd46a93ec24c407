#pragma once

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::promotions {
class IPromotionsRuntimeMigrateService;
}

namespace tobrins::state {

class ServerRemoteConfigsService;

// After each saved server-config payload, lets the promotions of the current scene drop what the
// new configs no longer contain.
class ServerRemoteConfigsUpdateHandler final : public platform::reactive::IDisposable {
public:
    explicit ServerRemoteConfigsUpdateHandler(ServerRemoteConfigsService& service);
    ~ServerRemoteConfigsUpdateHandler() override;
    ServerRemoteConfigsUpdateHandler(const ServerRemoteConfigsUpdateHandler&) = delete;
    ServerRemoteConfigsUpdateHandler& operator=(const ServerRemoteConfigsUpdateHandler&) = delete;

    void Initialize();
    // The scene root hands over the scene's migration service at every scene start; null when
    // the scene has none.
    void SetLateDependencies(promotions::IPromotionsRuntimeMigrateService* migrateService);
    void OnConfigsUpdated();
    void Dispose() override;

private:
    ServerRemoteConfigsService& service_;
    promotions::IPromotionsRuntimeMigrateService* migrateService_ = nullptr;
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::state
