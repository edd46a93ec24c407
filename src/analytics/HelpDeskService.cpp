#include "analytics/HelpDeskService.h"

#include <utility>

#include "analytics/IHelpDesk.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "userdata/IGdprDataProvider.h"

namespace tobrins::analytics {

HelpDeskService::HelpDeskService(IHelpDesk& helpDesk, userdata::IGdprDataProvider& gdprDataProvider,
                                 std::function<std::string()> userId)
    : helpDesk_(helpDesk), gdprDataProvider_(gdprDataProvider), userId_(std::move(userId)) {}

bool HelpDeskService::IsFullPrivacyEnabled() const {
    return !gdprDataProvider_.GdprData().ReadOnly().IsGdprAccepted();
}

void HelpDeskService::ShowTechIssuesFAQ() {
    helpDesk_.ShowTechIssuesFAQ(IsFullPrivacyEnabled(), userId_ ? userId_() : std::string(),
                                common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier());
}

}  // namespace tobrins::analytics
