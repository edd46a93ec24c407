#pragma once

#include "userdata/ConeResource.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {

// The cones of the current mode, for services that need only it; the global container answers with its proxy.
class IConeResourceProvider {
public:
    virtual ~IConeResourceProvider() = default;

    virtual IUserDataProxy<userdata::ConeResource>& ConeResource() = 0;
};

}  // namespace tobrins::userdata
