#pragma once

#include "ads/IAdQualityService.h"
#include "config/ParametersConfig.h"
#include "platform/sdk/IAdQualitySdk.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::ads {

// An ad-quality service that starts nothing, with the constructor of the real one.
class FakeAdQualityService final : public IAdQualityService {
public:
    FakeAdQualityService(const userdata::IUserDataProxy<userdata::PersistentData>& /*persistent*/,
                         const config::ParametersConfig& /*parameters*/,
                         platform::sdk::IAdQualitySdk& /*sdk*/) {}

    void Initialize() override {}
    void Dispose() override {}
};

}  // namespace tobrins::ads
