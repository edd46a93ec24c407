/*
 * Builds the mail's analytics events and its service, and starts the service in a separate step.
 * The service gets its inputs as callbacks over the project context, so the letters, the player's
 * state and the version are looked up when it asks, not while binding. Activations and save
 * requests travel back through the same set of callbacks. BindMail has to run before
 * InitializeMail, since it creates the service.
 */
#include "startup/roots/project/MailModule.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/MailEvents_ProjectContext.h"
#include "common/Constants.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/LettersConfig.h"
#include "events/EventsService.h"
#include "meta/mail/MailService.h"
#include "meta/mail/MailServiceReads.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/FirstEnterData.h"
#include "userdata/PersistentData.h"
#include "userdata/ResourceData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::startup {

MailModule::MailModule(ProjectContext& ctx) : ctx_(ctx) {}

// Defined here because the unique_ptr members need the complete service types, which the header
// just forward-declares.
MailModule::~MailModule() = default;

void MailModule::BindMail() {
    mailEvents_ =
        std::make_unique<analytics::MailEvents_ProjectContext>(analytics::AnalyticsController::Instance());
    // Capturing this reference by reference binds the lambdas to the container itself, not to the
    // local name, so they stay valid after BindMail returns for as long as the container lives.
    state::GlobalUserDataContainer& global = ctx_.Records().GlobalUserDataContainer();
    meta::mail::MailServiceReads reads;
    // The explicit return type hands out the config itself; a deduced one would drop the
    // reference.
    reads.Letters = [this]() -> const config::LettersConfig& {
        return ctx_.RemoteConfig().FirebaseRemoteConfigContainer().LettersConfig();
    };
    reads.DeviceId = [] { return common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier(); };
    reads.ApplicationVersion = [this] { return ctx_.RootTemplate().CodeVersionConfig.Version; };
    reads.PlatformKey = [] { return std::string(common::Constants::Platforms::CurrentPlatformKey); };
    reads.IsUserDataDamagedBySpaceEvent = [this] {
        return ctx_.Records().UserDataContainer().Persistent().ReadOnly().IsUserDataDamagedBySpaceEvent();
    };
    reads.LevelIndex = [this] { return ctx_.Records().UserDataContainer().Persistent().ReadOnly().Level(); };
    reads.RemovedCards = [this] {
        return ctx_.Records().UserDataContainer().Resource().ReadOnly().RemovedCards;
    };
    reads.RegistrationDate = [&global] { return global.FirstEnterData().ReadOnly().RegistrationDate(); };
    reads.LoginCount = [&global] {
        return static_cast<std::int64_t>(global.Statistics().ReadOnly().LoginCount);
    };
    // The history is copied into an ordered map, so the service receives a snapshot that later
    // changes don't reach.
    reads.VersionHistory = [&global] {
        const auto& history = global.Statistics().ReadOnly().VersionHistory;
        return std::map<std::string, bool>(history.begin(), history.end());
    };
    reads.AvailableEventId = [this] { return ctx_.Events().EventsService().AvailableEventId(); };
    // The member is dereferenced at call time, so the events object must still exist whenever a
    // letter is activated.
    reads.OnMailActivated = [this](const std::string& id) { mailEvents_->OnMailActivated(id); };
    reads.RequestSave = [&global] { global.RequestSave(); };
    mailService_ = std::make_unique<meta::mail::MailService>(global.LettersData(), std::move(reads));
}

void MailModule::InitializeMail() {
    MailService().Initialize();
}

}  // namespace tobrins::startup
