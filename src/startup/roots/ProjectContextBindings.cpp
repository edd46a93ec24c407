/*
 * Builds the project's global services by walking the modules once in a fixed sequence of Bind
 * calls. A module can come up more than once, because its later services need services of other
 * modules: Platform starts with the device and comes back as late as the session. On the way the
 * root subscribes to the quit signal and lets the SDK bridges follow the pause signal. Whoever
 * moves a step here has to check ReleaseServices as well, which tears down the services of the
 * same modules.
 */
#include "startup/roots/ProjectContext.h"

#include <stdexcept>

#include "startup/ApplicationEventsService.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/AdsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/MailModule.h"
#include "startup/roots/project/MigrationsModule.h"
#include "startup/roots/project/PiggyBankModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/PurchasesModule.h"
#include "startup/roots/project/RatingModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "startup/roots/project/StartupChecksModule.h"

namespace tobrins::startup {

void ProjectContext::InitializeBindings() {
    if (bindingsBuilt_) {
        throw std::logic_error("the global services are built once");
    }
    // Set before the first Bind call, so if a step throws halfway, a second call ends in the
    // logic_error and does not build over services that already exist.
    bindingsBuilt_ = true;

    // One order across the modules: each service is built after the services it is given.
    Interface().BindInterface();
    Platform().BindDevice();
    GameServer().BindGameServerClient();
    Platform().BindApplicationEvents();
    // Before the game scene's quit listeners and its teardown: what awaits the server goes on
    // while the scene's services still exist.
    quitToken_ = Platform().ApplicationEventsService().ApplicationQuit().Add([this] { EndServerTraffic(); });
    Platform().SdkBridges().FollowApplication(Platform().ApplicationEventsService().ApplicationPause());
    Content().BindContent();
    RemoteConfig().BindRemoteConfiguration();
    Platform().BindApplication();
    Records().BindGlobalRecords();
    Platform().BindHelpDesk();
    Interface().BindLoadingWindow();
    Records().BindConfigsAndRecords();
    Events().BindEvents();
    Platform().BindLogs();
    Accounts().BindAccounts();
    Rating().BindRealRating();
    Mail().BindMail();
    Migrations().BindMigrations();
    GlobalAnalytics().BindAnalytics();
    Reload().BindReload();
    RemoteConfig().BindServerRemoteConfigs();
    StartupChecks().BindStartupChecks();
    Purchases().BindPurchases();
    Ads().BindAds();
    PiggyBank().BindPiggyBank();
    // The progress and auth manager is handed the removal service, and the deep link service is
    // handed that manager, so these three steps keep this order.
    Accounts().BindProgressRemoval();
    Accounts().BindProgressAndAuthManager();
    Accounts().BindDeepLinksAndResend();
    Migrations().BindProgressServices();
    Interface().BindStartupDialogs();
    Platform().BindSession();
    Interface().BindAudioAndVibration();
    GlobalAnalytics().BindLevelEventsAppsFlyer();
    GlobalAnalytics().BindSessionAnalytics();
}

}  // namespace tobrins::startup
