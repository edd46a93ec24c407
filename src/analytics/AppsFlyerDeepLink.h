#pragma once

#include <map>
#include <string>

namespace tobrins::analytics {

// What the attribution SDK hands its deep-link callback.
struct AppsFlyerDeepLink {
    std::string Status;
    std::string Error;
    std::string Campaign;
    std::string CampaignId;
    std::map<std::string, std::string> Data;
};

}  // namespace tobrins::analytics
