#pragma once

#include <string>

namespace tobrins::platform::json {
class Value;
}  // namespace tobrins::platform::json

namespace tobrins::analytics {

// The help-desk SDK of one platform. Options are JSON objects in the SDK's own keys.
class IHelpShiftProvider {
public:
    virtual ~IHelpShiftProvider() = default;

    virtual void Initialize(const platform::json::Value& installOptions) = 0;
    virtual void ShowFAQs(const platform::json::Value& options) = 0;
    virtual void SetLanguage(const std::string& language) = 0;
    virtual void ShowConversation(const platform::json::Value& options) = 0;
    virtual void ShowFAQSection(const platform::json::Value& options, const std::string& sectionId) = 0;
};

}  // namespace tobrins::analytics
