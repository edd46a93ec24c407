#include "server/CampaignManager.h"

namespace tobrins::server {

CampaignManager::CampaignManager(userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                                 CampaignAttribution attribution, CampaignFromServer server,
                                 AccountAnalytics analytics, CampaignManagerHooks hooks)
    : statistics_(&statistics),
      attribution_(std::move(attribution)),
      server_(std::move(server)),
      analytics_(std::move(analytics)),
      hooks_(std::move(hooks)) {}

CampaignManager::~CampaignManager() {
    Dispose();
}

void CampaignManager::Initialize() {}

void CampaignManager::Dispose() {
    subscriptions_.Dispose();
}

}  // namespace tobrins::server
