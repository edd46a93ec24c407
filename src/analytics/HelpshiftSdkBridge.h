#pragma once

#include <functional>
#include <memory>
#include <string>

#include "analytics/IHelpDesk.h"

namespace tobrins::platform::json {
class Value;
}  // namespace tobrins::platform::json

namespace tobrins::analytics {

class IHelpShiftProvider;

// The support desk over the help-desk SDK: builds the options the SDK expects (privacy, the
// player's ids, the chat start) and hands them to the platform's provider.
class HelpshiftSdkBridge final : public IHelpDesk {
public:
    using ProviderFactory = std::function<std::unique_ptr<IHelpShiftProvider>()>;

    static constexpr const char* SdkLanguage = "en";
    static constexpr const char* TechIssuesFAQSectionId = "12";
    static constexpr const char* FullPrivacyConfigKey = "fullPrivacy";
    static constexpr const char* CustomMetadataConfigKey = "customMetadata";
    static constexpr const char* UserIdConfigKey = "UserId";
    static constexpr const char* DeviceIdConfigKey = "DeviceId";
    static constexpr const char* InitialUserMessageConfigKey = "initialUserMessage";
    static constexpr const char* InitiateChatOnLoadConfigKey = "initiateChatOnLoad";
    // Android's code for portrait.
    static constexpr int kScreenOrientationPortrait = 1;

    // Without a factory the provider is this platform's, which has no SDK.
    explicit HelpshiftSdkBridge(ProviderFactory createProvider = {});
    ~HelpshiftSdkBridge() override;

    void Initialize() override;
    void ShowFAQ(bool fullPrivacy, const std::string& userId, const std::string& deviceId) override;
    void ShowConversation(const std::string& initialMessage, bool fullPrivacy, const std::string& userId,
                          const std::string& deviceId) override;
    void ShowTechIssuesFAQ(bool fullPrivacy, const std::string& userId, const std::string& deviceId) override;

    static platform::json::Value GetConfig(bool fullPrivacy, const std::string& userId,
                                           const std::string& deviceId);
    // The SDK's own logging stays off: it would write the player's ids and messages to the
    // device log, which other apps and bug reports can read.
    static platform::json::Value InstallOptions();

private:
    IHelpShiftProvider* Provider(const char* operation) const;

    ProviderFactory createProvider_;
    std::unique_ptr<IHelpShiftProvider> provider_;
};

}  // namespace tobrins::analytics
