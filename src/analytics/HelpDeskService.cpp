/*
 * Starts the external support desk when the remote configuration allows it and opens its screens
 * with the player's ids and privacy state. Initialize subscribes to configuration updates and
 * makes a first attempt; TryToInitialize serves both and does nothing once the desk is on. The
 * Show methods read consent and user id at each call, but use the device id stored by Initialize.
 */
#include "analytics/HelpDeskService.h"

#include <exception>
#include <memory>
#include <utility>

#include "analytics/IHelpDesk.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/HelpDeskRemoteConfig.h"
#include "platform/log/Logger.h"
#include "userdata/IGdprDataProvider.h"

namespace tobrins::analytics {

HelpDeskService::HelpDeskService(IHelpDesk& helpDesk, config::FirebaseRemoteConfigContainer& remoteConfig,
                                 userdata::IGdprDataProvider& gdprDataProvider,
                                 std::function<std::string()> userId)
    : helpDesk_(helpDesk),
      remoteConfig_(remoteConfig),
      gdprDataProvider_(gdprDataProvider),
      userId_(std::move(userId)) {}

HelpDeskService::~HelpDeskService() {
    // The update handler captures this object, so the subscription must end with it.
    Dispose();
}

bool HelpDeskService::IsFullPrivacyEnabled() const {
    return !gdprDataProvider_.GdprData().ReadOnly().IsGdprAccepted();
}

std::string HelpDeskService::UserId() const {
    // An unset function is checked first because calling it would throw; it gives "0", as an empty
    // answer does.
    std::string id = userId_ ? userId_() : std::string();
    return id.empty() ? std::string("0") : id;
}

void HelpDeskService::Initialize() {
    // Read before the desk can be enabled, since the Show methods pass it on.
    deviceId_ = common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
    remoteConfig_.OnConfigsUpdated().Subscribe([this] { TryToInitialize(); }).AddTo(disposables_);
    TryToInitialize();
}

void HelpDeskService::Dispose() {
    disposables_.Dispose();
}

void HelpDeskService::TryToInitialize() {
    if (isEnabled_) {
        return;
    }
    // Read afresh: the switch may have come with the update that runs this.
    const std::shared_ptr<config::HelpDeskRemoteConfig> config =
        remoteConfig_.GetConfig<config::HelpDeskRemoteConfig>();
    // No configuration yet counts as switched off.
    if (config == nullptr || !config->IsHelpDeskEnabled) {
        return;
    }
    try {
        helpDesk_.Initialize();
    } catch (...) {
        // The desk stays off; the next configuration update tries again.
        platform::log::Logger::Exception(std::current_exception(),
                                         "HelpDesk> The help desk did not initialise");
        return;
    }
    // Set before the signal, so a subscriber that opens a screen at once passes the isEnabled_
    // check.
    isEnabled_ = true;
    enabled_.OnNext(platform::reactive::Unit{});
}

void HelpDeskService::ShowFAQ() {
    if (isEnabled_) {
        helpDesk_.ShowFAQ(IsFullPrivacyEnabled(), UserId(), deviceId_);
    }
}

void HelpDeskService::ShowTechIssuesFAQ() {
    if (isEnabled_) {
        helpDesk_.ShowTechIssuesFAQ(IsFullPrivacyEnabled(), UserId(), deviceId_);
    }
}

void HelpDeskService::ShowFeedbackConversation() {
    if (isEnabled_) {
        helpDesk_.ShowConversation(FeedbackInitialMessage, IsFullPrivacyEnabled(), UserId(), deviceId_);
    }
}

}  // namespace tobrins::analytics
