#pragma once

#include "userdata/HardResource.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::userdata {

// The gems, for services that need only it; the global container answers with its proxy.
class IHardResourceProvider {
public:
    virtual ~IHardResourceProvider() = default;

    virtual IUserDataProxy<userdata::HardResource>& HardResource() = 0;
};

}  // namespace tobrins::userdata
