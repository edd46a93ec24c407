#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tobrins::analytics {

// One paid ad impression as the attribution SDK logs it.
struct AppsFlyerAdRevenueData {
    std::string MonetizationNetwork;
    double EventRevenue = 0.0;
    std::string RevenueCurrency;
    // The SDK's own code of the mediation network.
    std::uint64_t MediationNetwork = 0;
    std::optional<std::map<std::string, std::string>> AdditionalParameters;
};

}  // namespace tobrins::analytics
