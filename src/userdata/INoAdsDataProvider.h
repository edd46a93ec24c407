#pragma once

#include "userdata/IUserDataProxy.h"
#include "userdata/NoAdsData.h"

namespace tobrins::userdata {

// The no-ads record, for services that need only it; the global container answers with its proxy.
class INoAdsDataProvider {
public:
    virtual ~INoAdsDataProvider() = default;

    virtual IUserDataProxy<userdata::NoAdsData>& NoAdsData() = 0;
};

}  // namespace tobrins::userdata
