#pragma once

namespace tobrins::analytics {

// What the install's conversion data said: whether it came, and whether it names an install time
// and a campaign.
struct AppsFlyerConversionResult {
    bool IsReceived = false;
    bool IsValid = false;
    bool HasInstallTimeData = false;
    bool HasCampaignData = false;

    bool operator==(const AppsFlyerConversionResult&) const = default;
};

}  // namespace tobrins::analytics
