#pragma once

#include <string>

namespace tobrins::analytics {

// The support desk: its FAQ, the FAQ section on technical issues and a conversation with support.
// With full privacy on, no user or device id leaves the game.
class IHelpDesk {
public:
    virtual ~IHelpDesk() = default;

    virtual void Initialize() = 0;
    virtual void ShowFAQ(bool fullPrivacy, const std::string& userId, const std::string& deviceId) = 0;
    virtual void ShowConversation(const std::string& initialMessage, bool fullPrivacy,
                                  const std::string& userId, const std::string& deviceId) = 0;
    virtual void ShowTechIssuesFAQ(bool fullPrivacy, const std::string& userId,
                                   const std::string& deviceId) = 0;
};

}  // namespace tobrins::analytics
