/*
 * Passes the player's id and the app key to the ad-quality SDK and logs how its start went. The
 * constructor takes both values, Initialize validates them and starts the SDK, and the result
 * arrives later through two callbacks that only log.
 */
#include "ads/AdQualityService.h"

#include <cstddef>
#include <string_view>
#include <utility>

#include "common/StringExtensions.h"
#include "platform/log/Logger.h"

namespace tobrins::ads {

// The id and key are copied here, so later changes to the data or parameters are not seen. An
// absent key gets a fallback instead of being rejected. The SDK is held by reference and must
// outlive this service.
AdQualityService::AdQualityService(const userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                   const config::ParametersConfig& parameters,
                                   platform::sdk::IAdQualitySdk& sdk)
    : userId_(persistent.ReadOnly().ID()), appKey_(parameters.AdQualityAppKey.value_or("")), sdk_(sdk) {}

void AdQualityService::Initialize() {
    platform::log::Logger::Log("AdQualityService Initialize");
    platform::sdk::AdQualityConfiguration configuration;
    configuration.UserId = common::StringExtensions::ValidateParameter(userId_, "UserId");
    // The answer may come after the scene is gone, so the handlers hold nothing of this service.
    configuration.OnInitialized = [] { platform::log::Logger::Log("AdQualitySdkInitSuccess"); };
    configuration.OnInitializationFailed = [](platform::sdk::AdQualityErrorKind kind,
                                              const std::string& message) {
        platform::log::Logger::Log("AdQualitySdkInitFailed {} message: {}", platform::sdk::ToString(kind),
                                   message);
    };
    sdk_.Initialize(common::StringExtensions::ValidateParameter(appKey_, "AdQualityAppKey"),
                    std::move(configuration));
}

void AdQualityService::Dispose() {
    platform::log::Logger::Log("AdQualityService Dispose");
}

}  // namespace tobrins::ads
