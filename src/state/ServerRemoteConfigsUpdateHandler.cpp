/*
 * Passes each ConfigsUpdated value of the service on to the current scene's migration service,
 * from Initialize until Dispose.
 */
#include "state/ServerRemoteConfigsUpdateHandler.h"

#include "promotions/IPromotionsRuntimeMigrateService.h"
#include "state/ServerRemoteConfigsService.h"

namespace tobrins::state {

ServerRemoteConfigsUpdateHandler::ServerRemoteConfigsUpdateHandler(ServerRemoteConfigsService& service)
    : service_(service) {}

ServerRemoteConfigsUpdateHandler::~ServerRemoteConfigsUpdateHandler() {
    Dispose();
}

void ServerRemoteConfigsUpdateHandler::Initialize() {
    disposable_.Add(
        service_.ConfigsUpdated().Subscribe([this](platform::reactive::Unit) { OnConfigsUpdated(); }));
}

void ServerRemoteConfigsUpdateHandler::SetLateDependencies(
    promotions::IPromotionsRuntimeMigrateService* migrateService) {
    // Not owned: it has to be replaced or set to null before the scene's service is destroyed.
    migrateService_ = migrateService;
}

void ServerRemoteConfigsUpdateHandler::OnConfigsUpdated() {
    // Without a migration service the notification is dropped, not kept for a later scene.
    if (migrateService_ != nullptr) {
        migrateService_->SyncConfigs();
    }
}

void ServerRemoteConfigsUpdateHandler::Dispose() {
    disposable_.Dispose();
}

}  // namespace tobrins::state
