#pragma once

#include "userdata/CompassResource.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {

// The compasses, for services that need only it; the global container answers with its proxy.
class ICompassResourceProvider {
public:
    virtual ~ICompassResourceProvider() = default;

    virtual IUserDataProxy<userdata::CompassResource>& CompassResource() = 0;
};

}  // namespace tobrins::userdata
