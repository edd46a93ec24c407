/*
 * Builds the reload service and everything it takes, then connects it to the events and the
 * tutorial. All the work happens in one method, whose order follows the constructor arguments from
 * the small services up to the reload service. The records, content, platform, interface, remote
 * config and events modules must have bound the services used here beforehand.
 */
#include "startup/roots/project/ReloadModule.h"

#include "ads/CampaignsService.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "events/EventsService.h"
#include "field/LevelDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "startup/ApproveService.h"
#include "startup/roots/ContentLevelSets.h"
#include "startup/roots/GameSceneLoader.h"
#include "startup/roots/GlobalUserDataSyncHelper.h"
#include "startup/roots/LoadingScreenController.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "state/AbTestService.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/BalanceVersionService.h"
#include "state/ConfigGroupProvider.h"
#include "state/EventConfigContainer.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/runtime/TutorialLoader.h"
#include "ui/root/UIProvider.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/InstallTimeService.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {

ReloadModule::ReloadModule(ProjectContext& ctx) : ctx_(ctx) {}

// Defined where the includes complete the held types, as their unique_ptrs need for deletion.
ReloadModule::~ReloadModule() = default;

// Run it once. A second run would destroy services one at a time while objects made in the first
// run still refer to them.
void ReloadModule::BindReload() {
    approveService_ = std::make_unique<startup::ApproveService>();
    // Comes before contentLevelSets_ and the reload service, which both take it.
    balanceVersionService_ = std::make_unique<state::BalanceVersionService>(
        ctx_.Content().AddressablesConfigsService(), ctx_.Records().GlobalUserDataContainer(),
        ctx_.Platform().UserDataSaver(), ctx_.Content().GlobalAppConfigsContainer());
    globalUserDataSyncHelper_ = std::make_unique<startup::GlobalUserDataSyncHelper>(
        ctx_.Records().GlobalUserDataContainer(), ctx_.Records().GlobalConfigContainer());
    // Takes the campaigns service, so RecordsModule::BindConfigsAndRecords has to be finished, not
    // just the global records.
    abTestService_ = std::make_unique<state::AbTestService>(
        ctx_.Content().GlobalAppConfigsContainer(), ctx_.Records().GlobalUserDataContainer(),
        ctx_.Records().CampaignsService(), ctx_.RemoteConfig().FirebaseRemoteConfigContainer());
    contentLevelSets_ =
        std::make_unique<ContentLevelSets>(ctx_.Content().AddressablesService(), BalanceVersionService());
    // Dereferences contentLevelSets_ directly because the module has no accessor for it; the line
    // above has just filled the pointer.
    levelDataContainer_ = std::make_unique<field::LevelDataContainer>(
        *contentLevelSets_, ctx_.Records().GlobalUserDataContainer().BalanceVersionData(),
        ctx_.Records().IRotationDataProvider(), ctx_.Records().ConfigGroupProvider());
    // Uses the manager of the scene that holds the root's owner object, so the owner has to be in
    // a scene already.
    gameSceneLoader_ = std::make_unique<startup::GameSceneLoader>(ctx_.Owner().GetScene().Manager());
    loadingScreenController_ = std::make_unique<startup::LoadingScreenController>(
        ctx_.Interface().UIProvider(), ctx_.Content().AddressablesService());
    // The loading screen goes in by address and the other services by reference.
    // SpecificConfigContainer fills two neighbouring parameters, so the repeated argument is
    // needed: dropping one would shift those after it.
    reloadService_ = std::make_unique<startup::ReloadService>(
        ctx_.Content().AddressablesService(), &LoadingScreenController(), ApproveService(),
        ctx_.Records().GlobalConfigContainer(), ctx_.Records().GlobalUserDataContainer(),
        BalanceVersionService(), GlobalUserDataSyncHelper(), AbTestService(),
        ctx_.Records().SpecificConfigContainer(), ctx_.Records().SpecificConfigContainer(),
        ctx_.Records().UserDataContainer(), ctx_.Platform().InstallTimeService(), LevelDataContainer(),
        ctx_.Records().EventConfigContainer(), ctx_.Platform().UserDataSaver(), GameSceneLoader());
    // Only stores the step; nothing is checked at this point. When the reload service runs it, the
    // events service works out the complexity variant and the result replaces Variants in the
    // specific configs. Both services are looked up at that moment through the root.
    reloadService_->SetModeVariantsStep([this] {
        ctx_.Records().SpecificConfigContainer().Variants =
            ctx_.Events().EventsService().CheckUpdateComplexityVariant();
    });
    // Unlike the step above, this takes the address now, so the events service must already exist.
    // The same holds for the tutorial loader on the next line.
    reloadService_->SetEventsReload(&ctx_.Events().EventsService());
    reloadService_->SetTutorialReload(&ctx_.Content().TutorialLoader());
}

}  // namespace tobrins::startup
