/*
 * Builds the start-up checks for maintenance, in-app updates, forced updates and remote actions
 * out of services held by other modules of the project context. BindStartupChecks creates the two
 * popups first and the controllers after them, because both popup-driven controllers take their
 * popup through this module's getters, which read the fields just set. The interface, remote
 * config, game server and records modules must therefore be bound before it runs.
 */
#include "startup/roots/project/StartupChecksModule.h"

#include <memory>
#include <string>

#include "config/FirebaseRemoteConfigContainer.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "server/ConnectionChecker.h"
#include "startup/ForceUpdateController.h"
#include "startup/InAppUpdateService.h"
#include "startup/TechWorkController.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/popup/startupchecks/ForceUpdatePopupProvider.h"
#include "ui/popup/startupchecks/TechnicalWorkPopupProvider.h"
#include "ui/root/UIProvider.h"
#include "userdata/RemoteActionsControlService.h"

namespace tobrins::startup {

namespace {

// A popup of the global root, hidden until its check shows it.
template <typename TPopup>
TPopup* BuildRootPopup(platform::engine::GameObject& parent) {
    // The fields that keep the result are raw pointers, so this module never deletes the popup
    // itself.
    return platform::engine::ViewTemplate(std::string(TPopup::TemplateKey), &TPopup::Build)
        .template InstantiateAs<TPopup>(parent);
}

}  // namespace

StartupChecksModule::StartupChecksModule(ProjectContext& ctx) : ctx_(ctx) {}

// Defaulted here because the header only forward-declares the classes behind the unique_ptr
// fields, and deleting them needs their full definitions.
StartupChecksModule::~StartupChecksModule() = default;

void StartupChecksModule::BindStartupChecks() {
    platform::engine::GameObject& popups = *ctx_.Interface().UIProvider().PopupRootOverLoading();
    forceUpdatePopupProvider_ = BuildRootPopup<ui::popup::startupchecks::ForceUpdatePopupProvider>(popups);
    technicalWorkPopupProvider_ =
        BuildRootPopup<ui::popup::startupchecks::TechnicalWorkPopupProvider>(popups);
    techWorkController_ = std::make_unique<startup::TechWorkController>(
        ctx_.RemoteConfig().FirebaseRemoteConfigsService(),
        ctx_.RemoteConfig().FirebaseRemoteConfigContainer(), TechnicalWorkPopupProvider());
    inAppUpdateService_ =
        std::make_unique<startup::InAppUpdateService>(ctx_.GameServer().ConnectionChecker());
    forceUpdateController_ = std::make_unique<startup::ForceUpdateController>(
        ctx_.RemoteConfig().FirebaseRemoteConfigsService(),
        ctx_.Records().GlobalUserDataContainer().Statistics(), ForceUpdatePopupProvider(),
        ctx_.RootTemplate().CodeVersionConfig);
    // Until this assignment FindRemoteActionsControlService returns null, which tells modules
    // built earlier that the service is not there yet.
    remoteActionsControlService_ = std::make_unique<userdata::RemoteActionsControlService>(
        ctx_.RemoteConfig().FirebaseRemoteConfigsService(),
        ctx_.Records().GlobalUserDataContainer().RemoteActionsControlData());
}

}  // namespace tobrins::startup
