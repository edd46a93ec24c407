/*
 * Creates the services that work on the saved progress, in two steps with different needs. The
 * first step draws on the global user data container alone, while the second also reaches into the
 * platform, events, remote configuration, interface and analytics modules, whose services have to
 * be bound before it. Both steps just construct: no migration or restore is called here, and the
 * getters hand the objects to the code that runs them.
 */
#include "startup/roots/project/MigrationsModule.h"

#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "common/RoutineRunner.h"
#include "common/SecondTickerService.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "events/EventsService.h"
#include "meta/dailyvisits/DailyVisitService.h"
#include "startup/CurrentDayService.h"
#include "startup/roots/HardResourceValueLoader.h"
#include "startup/roots/HiddenMagicPointsMigrationService.h"
#include "startup/roots/KeysMigrate.h"
#include "startup/roots/MigrateRareItems.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "userdata/ProgressRestoreService.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {

MigrationsModule::MigrationsModule(ProjectContext& ctx) : ctx_(ctx) {}

MigrationsModule::~MigrationsModule() = default;

void MigrationsModule::BindMigrations() {
    // The type carries its namespace because inside the class the bare name finds the getter of
    // the same name.
    migrateRareItems_ = std::make_unique<startup::MigrateRareItems>(ctx_.Records().GlobalUserDataContainer());
    hiddenMagicPointsMigrationService_ = std::make_unique<startup::HiddenMagicPointsMigrationService>();
}

// None of these five services takes another as an argument, so their order here carries no
// dependency; what matters is that the modules they draw on are ready.
void MigrationsModule::BindProgressServices() {
    currentDayService_ = std::make_unique<startup::CurrentDayService>(
        ctx_.Platform().SecondTickerService(), ctx_.Records().ICurrentDayDataProvider());
    // Both arguments come from the same container, so the first-enter data is the part that
    // belongs to the global data passed beside it.
    dailyVisitService_ = std::make_unique<meta::dailyvisits::DailyVisitService>(
        ctx_.Records().GlobalUserDataContainer(), ctx_.Records().GlobalUserDataContainer().FirstEnterData());
    keysMigrate_ = std::make_unique<startup::KeysMigrate>(ctx_.Records().IKeyResourceProvider(),
                                                          ctx_.Events().EventsService());
    hardResourceValueLoader_ = std::make_unique<startup::HardResourceValueLoader>(
        ctx_.Records().GlobalUserDataContainer(), ctx_.Records().SpecificConfigContainer());
    progressRestoreService_ = std::make_unique<userdata::ProgressRestoreService>(
        ctx_.Platform().UserDataSaver(), ctx_.RemoteConfig().FirebaseRemoteConfigContainer(),
        ctx_.Interface().RoutineRunner(), ctx_.GlobalAnalytics().TobrinsInitializeAnalyticsController(),
        ctx_.RootTemplate().PackagedFilesDirectory);
}

}  // namespace tobrins::startup
