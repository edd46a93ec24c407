/*
 * Opens help desk screens through a provider made by a factory and builds the JSON configuration
 * passed with each one. Initialize has to come first, as it creates the provider, installs it and
 * sets its language. Each screen method gets the provider through a check that logs a warning when
 * there is none, and then does nothing.
 */
#include "analytics/HelpshiftSdkBridge.h"

#include <utility>

#include "analytics/DesktopHelpShiftProvider.h"
#include "analytics/IHelpShiftProvider.h"
#include "platform/json/Value.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {
namespace {

const platform::log::FeatureLog& HelpshiftSdkBridgeLog() {
    static const platform::log::FeatureLog log("Helpshift");
    return log;
}

}  // namespace

HelpshiftSdkBridge::HelpshiftSdkBridge(ProviderFactory createProvider)
    : createProvider_(std::move(createProvider)) {
    // With no factory given the desktop provider is used, so Initialize can call createProvider_
    // without a check.
    if (!createProvider_) {
        createProvider_ = [] { return std::make_unique<DesktopHelpShiftProvider>(); };
    }
}

HelpshiftSdkBridge::~HelpshiftSdkBridge() = default;

platform::json::Value HelpshiftSdkBridge::InstallOptions() {
    platform::json::Value options = platform::json::Value::MakeObject();
    options.Set("enableLogging", false);
    options.Set("screenOrientation", kScreenOrientationPortrait);
    return options;
}

platform::json::Value HelpshiftSdkBridge::GetConfig(bool fullPrivacy, const std::string& userId,
                                                    const std::string& deviceId) {
    platform::json::Value config = platform::json::Value::MakeObject();
    // Returning here keeps both ids out: under full privacy the configuration holds the flag and
    // nothing else.
    if (fullPrivacy) {
        config.Set(FullPrivacyConfigKey, true);
        return config;
    }
    // The ids sit one level down, in an object of their own under the metadata key.
    platform::json::Value metadata = platform::json::Value::MakeObject();
    metadata.Set(UserIdConfigKey, userId);
    metadata.Set(DeviceIdConfigKey, deviceId);
    config.Set(CustomMetadataConfigKey, std::move(metadata));
    return config;
}

void HelpshiftSdkBridge::Initialize() {
    // A further call, such as a retry after a failure, starts over with a new provider in place of
    // the old one.
    provider_ = createProvider_();
    provider_->Initialize(InstallOptions());
    provider_->SetLanguage(SdkLanguage);
}

// May return null, which callers must check; the operation only names the caller in the warning.
IHelpShiftProvider* HelpshiftSdkBridge::Provider(const char* operation) const {
    if (provider_ == nullptr) {
        HelpshiftSdkBridgeLog().Warning("{} before Initialize: the help desk is not started", operation);
    }
    return provider_.get();
}

void HelpshiftSdkBridge::ShowFAQ(bool fullPrivacy, const std::string& userId, const std::string& deviceId) {
    if (IHelpShiftProvider* provider = Provider("ShowFAQ")) {
        provider->ShowFAQs(GetConfig(fullPrivacy, userId, deviceId));
    }
}

void HelpshiftSdkBridge::ShowTechIssuesFAQ(bool fullPrivacy, const std::string& userId,
                                           const std::string& deviceId) {
    if (IHelpShiftProvider* provider = Provider("ShowTechIssuesFAQ")) {
        provider->ShowFAQSection(GetConfig(fullPrivacy, userId, deviceId), TechIssuesFAQSectionId);
    }
}

void HelpshiftSdkBridge::ShowConversation(const std::string& initialMessage, bool fullPrivacy,
                                          const std::string& userId, const std::string& deviceId) {
    IHelpShiftProvider* provider = Provider("ShowConversation");
    if (provider == nullptr) {
        return;
    }
    // The chat options are added to the common configuration, so under full privacy the privacy
    // flag stays and the ids are still absent.
    platform::json::Value options = GetConfig(fullPrivacy, userId, deviceId);
    options.Set(InitiateChatOnLoadConfigKey, true);
    // Without a message the key is left out rather than set to an empty text.
    if (!initialMessage.empty()) {
        options.Set(InitialUserMessageConfigKey, initialMessage);
    }
    provider->ShowConversation(options);
}

}  // namespace tobrins::analytics
