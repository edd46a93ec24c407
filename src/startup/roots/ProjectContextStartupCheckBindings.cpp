/*
 * Builds the two start-up popups under the popup root, then the controllers and services that work
 * with them, all held in fields of the project context. The order counts: the controllers are
 * handed the popups through the context's accessors, so the popups have to exist first. Remote
 * configs, the player's records and the connection checker are passed in the same way and must be
 * available before this runs.
 */
#include "startup/roots/ProjectContext.h"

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
    // The template pairs the popup's own key with its Build function, so a popup type used here
    // has to offer both as static members.
    return platform::engine::ViewTemplate(std::string(TPopup::TemplateKey), &TPopup::Build)
        .template InstantiateAs<TPopup>(parent);
}

}  // namespace

void ProjectContext::BuildStartupChecks() {
    // The root is dereferenced without a test, so the UI provider must have it before this call.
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
