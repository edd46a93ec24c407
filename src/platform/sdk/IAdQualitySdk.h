#pragma once

#include <functional>
#include <string>

#include "platform/sdk/AdMediationTypes.h"

namespace tobrins::platform::sdk {

// What the ad-quality SDK is started with besides its app key.
struct AdQualityConfiguration {
    std::string UserId;
    std::function<void()> OnInitialized;
    std::function<void(AdQualityErrorKind kind, const std::string& message)> OnInitializationFailed;
};

// The platform's ad-quality monitoring SDK. Its listener is called on the main loop, never inside
// Initialize.
class IAdQualitySdk {
public:
    virtual ~IAdQualitySdk() = default;

    virtual void Initialize(const std::string& appKey, AdQualityConfiguration configuration) = 0;
};

}  // namespace tobrins::platform::sdk
