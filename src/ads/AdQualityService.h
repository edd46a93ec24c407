#pragma once

#include <string>

#include "ads/IAdQualityService.h"
#include "config/ParametersConfig.h"
#include "platform/sdk/IAdQualitySdk.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::ads {

// Starts the ad-quality monitoring SDK with the player's id and the mode's "adQualityAppKey" each
// time a game scene initialises.
class AdQualityService final : public IAdQualityService {
public:
    AdQualityService(const userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                     const config::ParametersConfig& parameters, platform::sdk::IAdQualitySdk& sdk);

    void Initialize() override;
    void Dispose() override;

private:
    std::string userId_;
    std::string appKey_;
    platform::sdk::IAdQualitySdk& sdk_;
};

}  // namespace tobrins::ads
