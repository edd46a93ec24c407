#pragma once

#include "userdata/IUserDataProxy.h"
#include "userdata/MiscData.h"

namespace tobrins::userdata {

// The record of small flags and values, for services that need only it; the global container answers with its
// proxy.
class IMiscDataProvider {
public:
    virtual ~IMiscDataProvider() = default;

    virtual IUserDataProxy<userdata::MiscData>& MiscData() = 0;
};

}  // namespace tobrins::userdata
