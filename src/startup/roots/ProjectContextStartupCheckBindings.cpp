#include "startup/roots/ProjectContext.h"

#include <memory>
#include <string>

#include "config/FirebaseRemoteConfigContainer.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "config/JsonServerRemoteConfigsConverter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "server/ConnectionChecker.h"
#include "startup/ForceUpdateController.h"
#include "startup/InAppUpdateService.h"
#include "startup/TechWorkController.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/popup/startupchecks/ForceUpdatePopupProvider.h"
#include "ui/popup/startupchecks/TechnicalWorkPopupProvider.h"
#include "ui/root/UIProvider.h"
#include "userdata/RemoteActionsControlService.h"
#include "userdata/ServerCacheDataContainer.h"

namespace tobrins::startup {

namespace {

// A popup of the global root, hidden until its check shows it.
template <typename TPopup>
TPopup* BuildRootPopup(platform::engine::GameObject& parent) {
    return platform::engine::ViewTemplate(std::string(TPopup::TemplateKey), &TPopup::Build)
        .template InstantiateAs<TPopup>(parent);
}

}  // namespace

void ProjectContext::BuildServerConfigCache() {
    serverRemoteConfigsPayloadReader_ = std::make_unique<config::JsonServerRemoteConfigsConverter>();
    auto cache = std::make_unique<userdata::ServerCacheDataContainer>(UserDataSaver());
    cacheDataContainer_ = cache.get();
    serverRemoteConfigsCache_ = std::move(cache);
}

void ProjectContext::BuildStartupChecks() {
    platform::engine::GameObject& popups = *UIProvider().PopupRootOverLoading();
    forceUpdatePopupProvider_ = BuildRootPopup<ui::popup::startupchecks::ForceUpdatePopupProvider>(popups);
    technicalWorkPopupProvider_ =
        BuildRootPopup<ui::popup::startupchecks::TechnicalWorkPopupProvider>(popups);
    techWorkController_ = std::make_unique<startup::TechWorkController>(
        FirebaseRemoteConfigsService(), FirebaseRemoteConfigContainer(), TechnicalWorkPopupProvider());
    inAppUpdateService_ = std::make_unique<startup::InAppUpdateService>(ConnectionChecker());
    forceUpdateController_ = std::make_unique<startup::ForceUpdateController>(
        FirebaseRemoteConfigsService(), GlobalUserDataContainer().Statistics(), ForceUpdatePopupProvider(),
        template_.CodeVersionConfig);
    remoteActionsControlService_ = std::make_unique<userdata::RemoteActionsControlService>(
        FirebaseRemoteConfigsService(), GlobalUserDataContainer().RemoteActionsControlData());
}

}  // namespace tobrins::startup
