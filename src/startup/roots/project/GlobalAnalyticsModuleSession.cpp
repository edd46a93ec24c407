/*
 * Wires the session and account event groups to the shared analytics controller, starts them one
 * by one and takes them down again. Binding collects the streams of the account services, builds
 * the groups and lends the AB-test group to the reload service. Each start method then relies on
 * its group having been built, and the root chooses when to call it. Release first takes back the
 * lent pointer and then destroys the groups.
 */
#include <memory>

#include "analytics/AbTestsEvents.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/events/AuthorizationEvents.h"
#include "analytics/events/CampaignExtensionEvents.h"
#include "analytics/events/FPSEvents.h"
#include "analytics/events/GetServerTimeEvents.h"
#include "analytics/events/SpaceUsageEvents.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "server/AuthorizationService.h"
#include "server/DeepLinkService.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressService.h"
#include "server/ServerProfileManager.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"

// The run's analytics groups of the session and the account: a unit of their own, so that the
// module's other units do not compile these groups' sources.

namespace tobrins::startup {

// The controller, the records, the accounts and the reload service must all exist by now: each is
// read here through its getter. The controller is held by reference in a local and passed to every
// group built below.
void GlobalAnalyticsModule::BindSessionAnalytics() {
    ProjectContext& ctx = ctx_;
    analytics::TobrinsAnalyticsController& front = TobrinsAnalyticsController();
    abTestsEvents_ = std::make_unique<analytics::AbTestsEvents>(front, ctx.Records().IAbTestsDataProvider());
    getServerTimeEvents_ = std::make_unique<analytics::events::GetServerTimeEvents>(front);

    AccountsModule& accounts = ctx.Accounts();
    server::ProgressAndAuthManager& manager = accounts.ProgressAndAuthManager();
    server::RemoveProgressService& removal = accounts.RemoveProgressService();
    // The streams come from several account services but travel in one struct, so the group's
    // constructor takes just the controller and this struct.
    analytics::events::AuthorizationEventsSources authorization;
    authorization.AuthorizationSuccess = accounts.AuthorizationService().OnAuthorizationSuccess();
    authorization.LogOutSuccess = manager.OnLogOutSuccess();
    authorization.ShowChoosePopup = manager.ShowChoosePopupStream();
    authorization.ShowChoosePopupResult = manager.ShowChoosePopupResultStream();
    authorization.LoginStart = manager.LoginStartStream();
    authorization.AuthResultOnStart = manager.AuthResultOnStartStream();
    authorization.AuthResultInBackground = manager.AuthResultInBackgroundStream();
    authorization.GoogleAutoLogin = manager.GoogleAutoLoginStream();
    authorization.TakeRemoteProgress = manager.TakeRemoteProgressStream();
    authorization.TokenExpired = manager.TokenExpiredStream();
    authorization.TokenUpdated = manager.TokenUpdatedStream();
    authorization.MultiSessionException = manager.MultiSessionExceptionStream();
    authorization.GameIsOutdated = manager.GameIsOutdatedStream();
    authorization.RemoveRequestSuccess = removal.RemoveRequestSuccess();
    authorization.RemoveCancelRequestSuccess = removal.RemoveCancelRequestSuccess();
    authorization.RemoveCancelRequestStart = removal.RemoveCancelRequestStart();
    authorization.ProfileSaved = accounts.ServerProfileManager().OnSuccessSaveTransaction();
    authorization.DeepLinkCodeLinked = accounts.DeepLinkService().CodeFromTavixStream();
    // The identifier is read when the group asks for it, not while binding. The callback captures
    // nothing, so it depends on no object's lifetime.
    authorization.DeviceId = [] {
        return common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
    };
    authorizationEvents_ =
        std::make_unique<analytics::events::AuthorizationEvents>(front, std::move(authorization));
    fpsEvents_ = std::make_unique<analytics::events::FPSEvents>(front);
    campaignExtensionEvents_ = std::make_unique<analytics::events::CampaignExtensionEvents>(front);
    // The reload service receives a plain pointer while this module keeps the ownership, so
    // ReleaseSessionAnalytics has to clear it before the group goes.
    ctx.Reload().ReloadService().SetAbTestsReport(abTestsEvents_.get());
    // The saved data's size before the first scene; the first game scene sends it. Once per process.
    static bool spaceUsageMeasured = false;
    if (!spaceUsageMeasured) {
        // The flag is set before the measuring, and being static it outlives the module: a second
        // root in the same process finds it true and skips the step.
        spaceUsageMeasured = true;
        analytics::events::SpaceUsageEvents::BeforeSceneLoad();
    }
}

void GlobalAnalyticsModule::InitializeAbTestsEvents() {
    AbTestsEvents().Initialize();
}

void GlobalAnalyticsModule::InitializeFPSEvents() {
    FPSEvents().Initialize();
}

void GlobalAnalyticsModule::InitializeAuthorizationEvents() {
    // This group has no getter that checks for null, so BindSessionAnalytics must have run before
    // this call.
    authorizationEvents_->Initialize();
}

void GlobalAnalyticsModule::InitializeGetServerTimeEvents() {
    GetServerTimeEvents().Initialize();
}

void GlobalAnalyticsModule::ReleaseSessionAnalytics() {
    // Built only with the reload service, which the root releases after these.
    if (abTestsEvents_ != nullptr) {
        // Cleared while the group is still alive, so that the reload service never holds a pointer
        // to a destroyed report.
        ctx_.Reload().ReloadService().SetAbTestsReport(nullptr);
    }
    // The groups go in the reverse of the order they were built in. Resetting one that was never
    // built does nothing, so this also works when binding did not take place.
    campaignExtensionEvents_.reset();
    fpsEvents_.reset();
    authorizationEvents_.reset();
    getServerTimeEvents_.reset();
    abTestsEvents_.reset();
}

}  // namespace tobrins::startup
