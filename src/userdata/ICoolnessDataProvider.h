#pragma once

#include "userdata/CoolnessData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {

// The coolness record, for services that need only it; the global container answers with its proxy.
class ICoolnessDataProvider {
public:
    virtual ~ICoolnessDataProvider() = default;

    virtual IUserDataProxy<userdata::CoolnessData>& CoolnessData() = 0;
};

}  // namespace tobrins::userdata
