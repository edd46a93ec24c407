#pragma once

#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::userdata {

// The statistics record, for services that need only it; the global container answers with its proxy.
class IStatisticsDataProvider {
public:
    virtual ~IStatisticsDataProvider() = default;

    virtual IUserDataProxy<userdata::StatisticsData>& Statistics() = 0;
};

}  // namespace tobrins::userdata
