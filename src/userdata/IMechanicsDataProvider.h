#pragma once

#include "userdata/IUserDataProxy.h"
#include "userdata/MechanicsData.h"

namespace tobrins::userdata {

// The mechanics unlocks, for services that need only it; the global container answers with its proxy.
class IMechanicsDataProvider {
public:
    virtual ~IMechanicsDataProvider() = default;

    virtual IUserDataProxy<userdata::MechanicsData>& MechanicsData() = 0;
};

}  // namespace tobrins::userdata
